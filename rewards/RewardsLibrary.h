#pragma once

// Makes the rewards library's types known by name, after those of the libraries it uses. Called once at start by
// the program and the test kit; later calls do nothing.
void RegisterRewardsLibrary();

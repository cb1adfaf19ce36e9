#pragma once

// Makes the promotion panels' types known by name, after those of the libraries they use. Called once at start by
// the program and the test kit; later calls do nothing.
void RegisterPromotionPanelsLibrary();

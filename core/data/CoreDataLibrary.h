#pragma once

// Registers how the game data starts anew with each runtime. Called once at start by the program and the test kit;
// later calls do nothing.
void RegisterCoreDataLibrary();

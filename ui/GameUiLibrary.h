#pragma once

// Makes the interface's types known by name (the widget library and the controls kit), after those of the libraries
// they use. Called once at start by the program and the test kit; later calls do nothing.
void RegisterGameUiLibrary();

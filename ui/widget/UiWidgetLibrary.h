#pragma once

// Makes the widget library's types and its registry loader known, after those of the libraries it uses. Called once
// at start by the program and the test kit; later calls do nothing.
void RegisterUiWidgetLibrary();

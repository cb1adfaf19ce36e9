#pragma once

// Makes the screenshot library's types known by name, after those of the libraries it uses. Called once at start
// by the program and the test kit; later calls do nothing.
void RegisterToolsScreenshotLibrary();

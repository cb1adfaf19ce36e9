#pragma once

// Makes the spline tools' types known by name, after those of the libraries they use. Called once at start by the
// program and the test kit; later calls do nothing.
void RegisterToolsSplinesLibrary();

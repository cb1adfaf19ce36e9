#pragma once

// Registers this library's types (and those of the libraries it stands on) once.
void RegisterVehiclesCharactersLibrary();

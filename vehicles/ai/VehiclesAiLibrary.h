/*
 * Declares the call that registers the vehicle AI component types.
 */
#pragma once
void RegisterVehiclesAiLibrary();

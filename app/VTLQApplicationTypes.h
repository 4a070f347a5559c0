#pragma once

// Registers the application's own control types (map view and charts) in the registry.
void registerApplicationTypes();

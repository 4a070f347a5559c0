#pragma once

// Registers the application's own control types (map view and charts) in the registry
// and makes the map document available at ":/map/map/map.svg".
void registerApplicationTypes();

class QString;

// The map document the dashboard shows in its map view.
QString mapDocumentPath();

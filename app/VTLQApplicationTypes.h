#pragma once

// Registers the application's own control types (map view and charts) in the registry
// and makes the map document available at ":/map/map/map.svg".
void registerApplicationTypes();

class QString;
class QWidget;

// The map document the dashboard shows in its map view.
QString mapDocumentPath();

// Every map view below `window` shows the map document, as in the dashboard; the tools call
// it on the windows they build.
void showApplicationMaps(QWidget* window);

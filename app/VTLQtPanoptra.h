#pragma once

#include "VTLQWindow.h"

// The dashboard window, built from the window description "MainFrame.json".
class VTLQtPanoptra : public VTLQtLib::VTLQWindow {
    Q_OBJECT
public:
    explicit VTLQtPanoptra(QWidget* parent = nullptr);
};

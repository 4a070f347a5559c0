#pragma once

#include "VTLQItemDelegate_p.h"

#include <QListView>

namespace VTLQtLib {

class VTLQItemViewSkin;

// The combo box's popup list, painted from the combo's popup skin.
class VTLQComboList : public QListView {
public:
    explicit VTLQComboList(VTLQItemViewSkin* skin);

private:
    VTLQItemDelegate m_delegate;
};

} // namespace VTLQtLib

#include "VTLQDescriptionLoader.h"

#include "IVTLQControlBase.h"
#include "VTLQControlBase.h"
#include "VTLQControlRegistry.h"
#include "VTLQJson.h"
#include "VTLQLimits.h"
#include "VTLQResourceManager.h"
#include "VTLQTextDecoding_p.h"
#include "VTLQWindow.h"
#include "VTLQWindowImpl_p.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>

namespace VTLQtLib {

namespace {

// Elements built so far in one description, against kMaxElementsPerDescription.
struct BuildBudget {
    int elements = 0;
};

// The rows of windowKeys.
enum WindowKey {
    WidthKey,
    HeightKey,
    TransKey,
    DragKey,
    ResizeKey,
    MinHeightKey,
    MinWidthKey,
    OnlyDragCaptionKey,
    CaptionHeightKey,
    ElementsKey,
    Utf8Key,
    WindowKeys
};

template <class Window>
void applyWindowExtent(const Json::Value* member, VTLQWindow* window, void (Window::*set)(int))
{
    int extent = 0;
    if (readMember(member, extent) && extent >= 0 && extent <= kMaxWindowExtent)
        (window->*set)(extent);
}

void applyRootKeys(const Json::Value& root, VTLQWindow* window)
{
    std::array<const Json::Value*, WindowKeys> members;
    findKeys(root, windowKeys(), members.data());
    applyWindowExtent(members[WidthKey], window, &QWidget::setFixedWidth);
    applyWindowExtent(members[HeightKey], window, &QWidget::setFixedHeight);
    bool flag = false;
    if (readMember(members[TransKey], flag) && flag) {
        window->setWindowFlag(Qt::FramelessWindowHint, true);
        window->setAttribute(Qt::WA_TranslucentBackground, true);
    }
    window->setWindowFlag(Qt::FramelessWindowHint, true);
    if (readMember(members[DragKey], flag))
        window->setDragEnabled(flag);
    if (readMember(members[ResizeKey], flag))
        window->setResizeEnabled(flag);
    int size = 0;
    if (readMember(members[MinHeightKey], size))
        window->setMinimumResizeHeight(size);
    if (readMember(members[MinWidthKey], size))
        window->setMinimumResizeWidth(size);
    if (readMember(members[OnlyDragCaptionKey], flag))
        window->setOnlyDragCaption(flag);
    applyWindowExtent(members[CaptionHeightKey], window, &VTLQWindow::setCaptionHeight);
}

// A reading of an element the caller keeps, or of one the loader drops once it is built.
VTLQElementReading readingOf(const Json::Value& element)
{
    return VTLQElementReading(element);
}
VTLQElementReading readingOf(Json::Value& element)
{
    return VTLQElementReading(element, VTLQElementReading::DroppedAfterReading);
}

// Frees an element the loader drops once it is built, so that the controls built after it
// take the memory it held; an element the caller keeps stays.
void dropBuilt(const Json::Value&) {}
void dropBuilt(Json::Value& element)
{
    Json::Value().swap(element);
}

// An array found in `owner` (or null), as const as the owner is.
template <class Owner>
Owner* arrayIn(Owner&, const Json::Value* member)
{
    return member && member->isArray() ? const_cast<Owner*>(member) : nullptr;
}

// The control of one element, its "child" elements built inside it; `Element` is const
// where the caller keeps the description.
template <class Element>
VTLQCreatedControl buildElementAt(Element& element, QWidget* parent, int depth, BuildBudget& budget)
{
    if (!element.isObject() || depth >= kMaxElementDepth || budget.elements >= kMaxElementsPerDescription)
        return {};
    VTLQCreatedControl created;
    Element* children = nullptr;
    {
        const VTLQElementReading reading = readingOf(element);
        const Json::Value* typeMember = VTLQControlBase::elementMember(element, VTLQControlBase::TypeMember);
        std::string_view type;
        if (!typeMember || !jsonToStringView(*typeMember, type) || type == "qtscrollbar")
            return {};
        created = VTLQControlRegistry::instance().create(type, element, parent);
        if (!created.widget)
            return {};
        children = arrayIn(element, VTLQControlBase::elementMember(element, VTLQControlBase::ChildMember));
    }
    ++budget.elements;
    const Json::ArrayIndex childCount =
        children ? std::min<Json::ArrayIndex>(children->size(), kMaxChildrenPerParent) : 0;
    for (Json::ArrayIndex i = 0; i < childCount; ++i)
        buildElementAt((*children)[i], created.widget, depth + 1, budget);
    if (created.control)
        created.control->childrenLoaded();
    dropBuilt(element);
    return created;
}

template <class Root>
QWidget* buildTopLevelElements(Root& root, QWidget* window)
{
    Root* elements = arrayIn(root, jsonMember(root, "elements"));
    if (!window || !elements || elements->empty())
        return nullptr;
    BuildBudget budget;
    QWidget* last = nullptr;
    const Json::ArrayIndex count = std::min<Json::ArrayIndex>(elements->size(), kMaxChildrenPerParent);
    for (Json::ArrayIndex i = 0; i < count; ++i) {
        const VTLQCreatedControl created = buildElementAt((*elements)[i], window, 0, budget);
        if (created.control)
            created.control->controlBase()->applyLayout();
        last = created.control ? created.widget : nullptr;
    }
    // Every top-level element is in place: a frameless window's first show need not place
    // them again.
    if (auto* frameless = qobject_cast<VTLQWindow*>(window))
        frameless->impl()->childLayoutRecord.recordLaidOut(window);
    return last;
}

template <class Root>
QWidget* buildAllElements(Root& root, QWidget* window)
{
    bool utf8 = false;
    jsonReadBool(root, "utf8", utf8); // the captions' encoding, for every element built below
    const VTLQUtf8Captions captions(utf8);
    // Every read below is type-checked; this only guards against a control reader that is not.
    try {
        return buildTopLevelElements(root, window);
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

// A window size or caption height: values beyond 0 to kMaxWindowExtent are passed over.
VTLQKey windowExtent(const char* key, const char* defaultText, const char* meaning)
{
    return VTLQKey::ownedBy(key, VTLQJsonKind::Integer, defaultText, meaning)
        .within(0, kMaxWindowExtent, "ignored", VTLQRangeSeverity::Warning);
}

const VTLQKeyTable& windowKeys()
{
    using Kind = VTLQJsonKind;
    // In the order of WindowKey.
    static const VTLQKeyTable keys = {
        windowExtent("w", "", "fixed width of the window"),
        windowExtent("h", "", "fixed height of the window"),
        VTLQKey::ownedBy("trans", Kind::Boolean, "false", "translucent background"),
        VTLQKey::ownedBy("drag", Kind::Boolean, "", "the window moves with the pointer"),
        VTLQKey::ownedBy("resize", Kind::Boolean, "", "the window's edges resize it"),
        VTLQKey::ownedBy("minH", Kind::Integer, "", "least height a resize leaves"),
        VTLQKey::ownedBy("minW", Kind::Integer, "", "least width a resize leaves"),
        VTLQKey::ownedBy("onlyDragCaption", Kind::Boolean, "", "only the caption moves the window"),
        windowExtent("captionH", "40", "height of the caption from the top"),
        VTLQKey::ownedBy("elements", Kind::Array, "[]", "the top-level elements"),
        VTLQKey::ownedBy("utf8", Kind::Boolean, "false", "captions are UTF-8, else GBK"),
    };
    Q_ASSERT(keys.size() == WindowKeys);
    return keys;
}

namespace {
// The text of a description: a package entry where it lies (valid while the package is
// loaded), else a loose file read into `fileText`; false when there is neither.
bool findDescriptionText(const QString& fileName, std::string_view& text, QByteArray& fileText)
{
    VTLQResourceManager& resources = VTLQResourceManager::instance();
    const char* bytes = nullptr;
    int length = 0;
    if (resources.fileData(fileName, bytes, length)) {
        text = std::string_view(bytes, std::size_t(length));
        return true;
    }
    QFile file(resources.baseDirectory() + fileName);
    if (!file.exists())
        file.setFileName(fileName);
    if (!file.exists() || file.size() == 0 || !file.open(QIODevice::ReadOnly))
        return false;
    fileText = file.readAll();
    text = std::string_view(fileText.constData(), std::size_t(fileText.size()));
    return true;
}
} // namespace

bool readWindowDescription(const QString& fileName, QByteArray& text)
{
    std::string_view found;
    QByteArray fileText;
    if (!findDescriptionText(fileName, found, fileText))
        return false;
    text = fileText.isNull() ? QByteArray(found.data(), int(found.size())) : fileText;
    return true;
}

QWidget* loadWindowDescription(QWidget* window, const QString& fileName)
{
    std::string_view text;
    QByteArray fileText;
    if (!findDescriptionText(fileName, text, fileText))
        return nullptr;
    Json::Value root;
    if (!parseJson(text.data(), text.data() + text.size(), root) || !root.isObject())
        return nullptr;
    if (auto* frameless = qobject_cast<VTLQWindow*>(window))
        applyRootKeys(root, frameless);
    // The parsed description is dropped once built: controls take what they keep from it.
    return buildAllElements(root, window);
}

QWidget* buildElements(const Json::Value& root, QWidget* window)
{
    return buildAllElements(root, window);
}

QWidget* buildElement(const Json::Value& element, QWidget* parent)
{
    BuildBudget budget;
    try {
        return buildElementAt(element, parent, 0, budget).widget;
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace VTLQtLib

// What the control template forwards to the Impl by its traits: resizes, key presses the
// Impl may take, and where a scroll area's skin paints.
#include "VTLQTestSupport.h"

#include "VTLQControlDefinitions.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QtTest>

using namespace VTLQtLib;

namespace {

// What reached the Qt handlers and the Impls, in order.
QStringList& eventLog()
{
    // One log shared by every probe for the whole run; init clears it before each test function
    // and each data row, so a row sees only its own entries.
    static QStringList log;
    return log;
}

QString sizeText(const QSize& size)
{
    // QSize(50, 40) becomes "50x40", the form the expected rows use.
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

} // namespace

// The Qt side of the widget probes: writes its resize and key press handlers to the log.
class LoggingWidget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Only log and never call the QWidget handlers, so a "qt" entry marks exactly one call of the
    // Qt side by the template.
    void resizeEvent(QResizeEvent* event) override { eventLog() << "qt resize " + sizeText(event->size()); }
    void keyPressEvent(QKeyEvent*) override { eventLog() << QStringLiteral("qt key"); }
};

// Writes every handler the template may call to the log and takes Escape when it is asked
// for a key press. The derived Impls differ in their traits only.
class ProbeImpl : public VTLQControlBaseImpl {
public:
    using VTLQControlBaseImpl::VTLQControlBaseImpl;

    // The "impl" prefix against the "qt" prefix shows the order in which the template called each
    // side.
    void onResize(QResizeEvent* event) override { eventLog() << "impl resize " + sizeText(event->size()); }
    bool takeKeyPress(QKeyEvent* event) override
    {
        // Only Escape is taken; Key_A is passed on, so the rows can test both outcomes with one
        // Impl.
        const bool taken = event->key() == Qt::Key_Escape;
        eventLog() << (taken ? QStringLiteral("impl takes") : QStringLiteral("impl passes"));
        return taken;
    }
    void onKeyPress(QKeyEvent*) override { eventLog() << QStringLiteral("impl key"); }
    void onPaint(QWidget* target, QPaintEvent* event) override
    {
        // A target equal to the Impl's widget means the skin paints on the scroll area itself; any
        // other target is taken to be the viewport.
        eventLog() << (target == widget ? QStringLiteral("skin on frame") : QStringLiteral("skin on viewport"));
        // The log entry comes first; the base painting follows, and skinPaintsOnPaintTarget
        // expects its pixels to show kSkinColour.
        VTLQControlBaseImpl::onPaint(target, event);
    }
    void draw(QPainter* painter, const QRect& rect) override { painter->fillRect(rect, kSkinColour); }

    // Compared with QImage::pixel results, so the value carries the alpha byte along with the
    // colour.
    static constexpr QRgb kSkinColour = 0xffff0000;
};

// Redeclares no trait and so runs with VTLQControlBaseImpl's own: the "default" rows expect no
// resize for the Impl, no asking about key presses, and painting on the viewport.
class DefaultProbeImpl : public ProbeImpl {
public:
    using ProbeImpl::ProbeImpl;
};

// A probe Impl that redeclares every trait the probes vary.
template <unsigned Forwarded, bool HandlesFirst, bool MayTakeKeyPress, VTLQPaintTarget Target>
class TraitProbeImpl : public ProbeImpl {
public:
    // These hide the base's traits of the same names; each alias below sets one trait that the
    // probes vary and leaves the others at the defaults.
    static constexpr unsigned kForwardedEvents = Forwarded;
    static constexpr bool kImplHandlesFirst = HandlesFirst;
    static constexpr bool kImplMayTakeKeyPress = MayTakeKeyPress;
    static constexpr VTLQPaintTarget kPaintTarget = Target;
    using ProbeImpl::ProbeImpl;
};

// Shortens the trait lists below, most of which paint on the viewport.
constexpr auto kViewport = VTLQPaintTarget::Viewport;
using ResizeProbeImpl = TraitProbeImpl<VTLQControlBaseImpl::ForwardResize, false, false, kViewport>;
using EarlyResizeProbeImpl = TraitProbeImpl<VTLQControlBaseImpl::ForwardResize, true, false, kViewport>;
using KeyTakingProbeImpl = TraitProbeImpl<0, false, true, kViewport>;
using KeyTakingForwardingProbeImpl = TraitProbeImpl<VTLQControlBaseImpl::ForwardKeyPress, false, true, kViewport>;
using FramePaintingProbeImpl = TraitProbeImpl<0, false, false, VTLQPaintTarget::Frame>;

namespace VTLQtLib {
// Explicit instantiation compiles every member of the template for each combination, including
// members no test calls.
template class VTLQControl<LoggingWidget, DefaultProbeImpl>;
template class VTLQControl<LoggingWidget, ResizeProbeImpl>;
template class VTLQControl<LoggingWidget, EarlyResizeProbeImpl>;
template class VTLQControl<LoggingWidget, KeyTakingProbeImpl>;
template class VTLQControl<LoggingWidget, KeyTakingForwardingProbeImpl>;
template class VTLQControl<QAbstractScrollArea, DefaultProbeImpl>;
template class VTLQControl<QAbstractScrollArea, FramePaintingProbeImpl>;
} // namespace VTLQtLib

// Adds only a type name; event handling comes from VTLQControl and the given Impl.
template <class Impl>
class Probe : public VTLQControl<LoggingWidget, Impl> {
public:
    QString typeName() override { return QStringLiteral("probe"); }
};

// A frameless scroll area of 60 x 60 without bars, whose viewport leaves a margin of 10 to
// the frame.
template <class Impl>
class ScrollProbe : public VTLQControl<QAbstractScrollArea, Impl> {
public:
    ScrollProbe()
    {
        // With no frame and no bars the viewport spans 10 to 50 on both axes, so pixel (5, 5) lies
        // in the margin and (30, 30) in the viewport.
        this->setFrameStyle(QFrame::NoFrame);
        this->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        this->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        this->resize(60, 60);
        this->setViewportMargins(10, 10, 10, 10);
    }
    QString typeName() override { return QStringLiteral("scrollprobe"); }
};

using MakeProbe = QWidget* (*)();
// Lets a plain function pointer serve as a QTest data column.
Q_DECLARE_METATYPE(MakeProbe)

template <class ProbeClass>
QWidget* makeProbe()
{
    // Gives each probe class a plain function that fits MakeProbe, so rows can name the probe to
    // build.
    return new ProbeClass;
}

// What the log holds after `event` was sent to a new probe.
QStringList logOfEvent(MakeProbe makeProbe, QEvent* event)
{
    const std::unique_ptr<QWidget> probe(makeProbe());
    // sendEvent delivers at once, so the log is complete when it returns; the probe is deleted
    // after the copy of the log is made.
    QApplication::sendEvent(probe.get(), event);
    return eventLog();
}

class TestControlTemplate : public QObject {
    Q_OBJECT
private slots:
    void init();

    void resizeReachesImplWhenForwarded_data();
    void resizeReachesImplWhenForwarded();
    void keyPressTakenByImplSkipsQtHandler_data();
    void keyPressTakenByImplSkipsQtHandler();
    void skinPaintsOnPaintTarget_data();
    void skinPaintsOnPaintTarget();
};

void TestControlTemplate::init()
{
    eventLog().clear();
}

void TestControlTemplate::resizeReachesImplWhenForwarded_data()
{
    QTest::addColumn<MakeProbe>("makeProbe");
    QTest::addColumn<QStringList>("expectedLog");

    // A 50 x 40 resize event is sent straight to the probe, so "50x40" appears in each entry that
    // logs it.
    QTest::newRow("default: Qt handler only") << &makeProbe<Probe<DefaultProbeImpl>> << QStringList{"qt resize 50x40"};
    QTest::newRow("forwarded: Qt handler, then Impl")
        << &makeProbe<Probe<ResizeProbeImpl>> << QStringList{"qt resize 50x40", "impl resize 50x40"};
    QTest::newRow("forwarded, Impl first")
        << &makeProbe<Probe<EarlyResizeProbeImpl>> << QStringList{"impl resize 50x40", "qt resize 50x40"};
}

void TestControlTemplate::resizeReachesImplWhenForwarded()
{
    QFETCH(MakeProbe, makeProbe);
    QFETCH(QStringList, expectedLog);

    // The old size, 10 x 10, appears in no entry; only the new size is logged.
    QResizeEvent resize(QSize(50, 40), QSize(10, 10));
    QCOMPARE(logOfEvent(makeProbe, &resize), expectedLog);
}

void TestControlTemplate::keyPressTakenByImplSkipsQtHandler_data()
{
    QTest::addColumn<MakeProbe>("makeProbe");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("expectedLog");

    const auto taking = &makeProbe<Probe<KeyTakingProbeImpl>>;
    const auto takingAndForwarding = &makeProbe<Probe<KeyTakingForwardingProbeImpl>>;
    // Escape taken: the Qt handler does not run at all.
    QTest::newRow("taken: Qt handler skipped") << taking << int(Qt::Key_Escape) << QStringList{"impl takes"};
    QTest::newRow("passed: Qt handler runs") << taking << int(Qt::Key_A) << QStringList{"impl passes", "qt key"};
    QTest::newRow("without the trait the Impl is not asked")
        << &makeProbe<Probe<DefaultProbeImpl>> << int(Qt::Key_Escape) << QStringList{"qt key"};
    // Even with the key press forwarded, a taken key reaches neither handler afterwards.
    QTest::newRow("taken and forwarded: no handler after taking")
        << takingAndForwarding << int(Qt::Key_Escape) << QStringList{"impl takes"};
    // Passed and forwarded: the Impl is asked first, then the Qt handler runs, then the Impl's
    // handler.
    QTest::newRow("passed and forwarded: Qt handler, then Impl handler")
        << takingAndForwarding << int(Qt::Key_A) << QStringList{"impl passes", "qt key", "impl key"};
}

void TestControlTemplate::keyPressTakenByImplSkipsQtHandler()
{
    QFETCH(MakeProbe, makeProbe);
    QFETCH(int, key);
    QFETCH(QStringList, expectedLog);

    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCOMPARE(logOfEvent(makeProbe, &press), expectedLog);
}

void TestControlTemplate::skinPaintsOnPaintTarget_data()
{
    QTest::addColumn<MakeProbe>("makeProbe");
    QTest::addColumn<QStringList>("expectedLog");
    QTest::addColumn<bool>("marginShowsSkin");
    QTest::addColumn<bool>("viewportShowsSkin");

    QTest::newRow("default: the viewport")
        << &makeProbe<ScrollProbe<DefaultProbeImpl>> << QStringList{"skin on viewport"} << false << true;
    QTest::newRow("frame") << &makeProbe<ScrollProbe<FramePaintingProbeImpl>> << QStringList{"skin on frame"} << true
                           << false;
}

void TestControlTemplate::skinPaintsOnPaintTarget()
{
    QFETCH(MakeProbe, makeProbe);
    QFETCH(QStringList, expectedLog);
    QFETCH(bool, marginShowsSkin);
    QFETCH(bool, viewportShowsSkin);

    const std::unique_ptr<QWidget> probe(makeProbe());
    // Grabbing paints the probe, which fills the log through onPaint.
    const QImage image = VTLQTest::grab(probe.get());

    QCOMPARE(eventLog(), expectedLog);
    // (5, 5) falls in the 10-pixel margin painted only on the frame; (30, 30) falls inside the
    // viewport.
    QCOMPARE(image.pixel(5, 5) == ProbeImpl::kSkinColour, marginShowsSkin);
    QCOMPARE(image.pixel(30, 30) == ProbeImpl::kSkinColour, viewportShowsSkin);
}

QTEST_MAIN(TestControlTemplate)
#include "tst_controltemplate.moc"

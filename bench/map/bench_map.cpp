// What people feel of the map, on an X server (Xvfb when no display is given): a full
// repaint of the window, maximising and restoring it (fitted, and with the map zoomed 2 times) and one
// 40-pixel pan of the zoomed map. The reference is the "QSS peer": the same charts and map
// with plain Qt widgets, title bar and scroll bars styled with a Qt style sheet. Both windows
// live in this process, built by the program's own start-up, which runs from the folder of
// the resource package (build/bin).
#include "PlainDashboard.h"
#include "VTLQBenchDisplay.h"
#include "VTLQBenchRatio.h"
#include "VTLQStartup.h"
#include "VTLQSvgView.h"
#include "VTLQtPanoptra.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

const char* const kPeerStyle = R"(
QWidget#peer { background: #0b1a33; }
QLabel { color: #e6f0ff; font-size: 20px; }
QPushButton { color: #e6f0ff; background: #1d3b66; border: 1px solid #3f6fb0; border-radius: 4px; padding: 4px 12px; }
QPushButton:hover { background: #28508a; }
QCheckBox, QRadioButton { color: #e6f0ff; }
QGraphicsView { background: transparent; border: 1px solid #3f6fb0; }
QScrollBar:vertical { background: #0b1a33; width: 12px; margin: 0; }
QScrollBar:horizontal { background: #0b1a33; height: 12px; margin: 0; }
QScrollBar::handle { background: #3f6fb0; border-radius: 5px; min-height: 24px; min-width: 24px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
)";

// The window under test, with its map view.
struct Subject {
    QWidget* window = nullptr;
    QGraphicsView* map = nullptr;
    std::function<void()> maximise;
    std::function<void()> restore;
    std::function<void(double)> zoom;
};

Subject dashboard;
Subject peer;
Subject layers; // repaint only: the dashboard's pixels as blitted layers, no map

QWidget* peerTitleBar(QWidget* parent)
{
    auto* bar = new QWidget(parent);
    auto* row = new QHBoxLayout(bar);
    row->addWidget(new QLabel(QStringLiteral("华东地区经济运行监测"), bar));
    row->addStretch();
    row->addWidget(new QRadioButton(QStringLiteral("总览"), bar));
    row->addWidget(new QRadioButton(QStringLiteral("明细"), bar));
    row->addWidget(new QCheckBox(QStringLiteral("最大化"), bar));
    row->addWidget(new QPushButton(QStringLiteral("关闭"), bar));
    return bar;
}

// Waits, sleeping between events, until the window system has given `window` its size.
void settle(QWidget* window, const QSize& size)
{
    QTimer wakeUp;
    wakeUp.start(50);
    QElapsedTimer timer;
    timer.start();
    while (window->size() != size && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    window->repaint();
}

void buildPeer(const QRect& normal)
{
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("peer"));
    window->setWindowFlags(Qt::FramelessWindowHint);
    window->setStyleSheet(QString::fromLatin1(kPeerStyle));
    auto* column = new QVBoxLayout(window);
    column->addWidget(peerTitleBar(window));
    auto* body = new QWidget(window);
    PlainMapView* map = buildPlainDashboard(body);
    column->addWidget(body, 1);
    window->setGeometry(normal);
    window->show();
    peer.window = window;
    peer.map = map;
    const auto moveTo = [window](const QRect& geometry) {
        window->windowHandle()->setGeometry(geometry);
        settle(window, geometry.size());
    };
    peer.maximise = [window, moveTo] { moveTo(window->screen()->availableGeometry()); };
    peer.restore = [moveTo, normal] { moveTo(normal); };
    peer.zoom = [map](double factor) { map->zoom(factor); };
}

// The least the dashboard's look costs as Qt widgets paint it, layer over layer: what each of
// its widgets paints itself (skin, text, chart, map; children apart), taken as an image
// beforehand and blitted in painting order by one plain widget. Opaque layers are blitted
// without alpha, as the library's caches keep them, and what an opaque layer covers is not
// blitted beneath it, as Qt paints nothing under a widget that paints all of itself.
class LayersWindow : public QWidget {
public:
    explicit LayersWindow(QWidget* dashboard)
    {
        setWindowFlags(Qt::FramelessWindowHint);
        setAttribute(Qt::WA_OpaquePaintEvent);
        addLayers(dashboard, dashboard);
        leaveOutWhatOpaqueLayersCover();
        setGeometry(dashboard->geometry());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (const Layer& layer : m_layers) {
            painter.setClipRegion(layer.shown, layer.clipped ? Qt::ReplaceClip : Qt::NoClip);
            painter.drawImage(layer.place, layer.image);
        }
    }

private:
    struct Layer {
        QPoint place;
        QImage image;
        QRegion shown; // what no later opaque layer covers
        bool clipped = false;
    };

    void leaveOutWhatOpaqueLayersCover()
    {
        QRegion covered;
        for (auto layer = m_layers.rbegin(); layer != m_layers.rend(); ++layer) {
            const QRect area(layer->place, layer->image.size());
            layer->shown = QRegion(area) - covered;
            layer->clipped = layer->shown != QRegion(area);
            if (!layer->image.hasAlphaChannel())
                covered += area;
        }
        m_layers.erase(
            std::remove_if(m_layers.begin(), m_layers.end(), [](const Layer& layer) { return layer.shown.isEmpty(); }),
            m_layers.end());
    }

    void addLayers(QWidget* widget, QWidget* window)
    {
        if (!widget->isVisible())
            return;
        QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        widget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        const QRect painted = paintedArea(image);
        if (!painted.isEmpty())
            m_layers.push_back({widget->mapTo(window, painted.topLeft()), withoutAlphaIfOpaque(image.copy(painted))});
        for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            addLayers(child, window);
    }

    // The bounding rectangle of the pixels that are not wholly transparent.
    static QRect paintedArea(const QImage& image)
    {
        int left = image.width(), top = image.height(), right = -1, bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(line[x]) == 0)
                    continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
        return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
    }

    static QImage withoutAlphaIfOpaque(const QImage& image)
    {
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            if (!std::all_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
                return image;
        }
        return image.convertToFormat(QImage::Format_RGB32);
    }

    std::vector<Layer> m_layers;
};

void buildLayers(QWidget* dashboardWindow)
{
    auto* window = new LayersWindow(dashboardWindow);
    window->show();
    layers.window = window;
}

void useDashboard(VTLQtPanoptra& window)
{
    dashboard.window = &window;
    auto* map = window.findChild<VTLQtLib::VTLQSvgView*>();
    dashboard.map = map;
    const QSize normal = window.size();
    dashboard.maximise = [&window] {
        window.showMaximized();
        settle(&window, window.screen()->availableGeometry().size());
    };
    dashboard.restore = [&window, normal] {
        window.showNormal();
        settle(&window, normal);
    };
    dashboard.zoom = [map](double factor) {
        if (factor == 1)
            map->fitToView();
        else
            map->setScale(map->fittedScale() * factor);
    };
}

// Counts the paint events of the widgets of one window, and of one widget in it that a full
// repaint must reach (the map's viewport, or the window where there is no map).
class PaintCounter : public QObject {
public:
    explicit PaintCounter(const Subject& subject)
        : m_window(subject.window), m_probe(subject.map ? subject.map->viewport() : subject.window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    int widgetPaints() const { return m_widgetPaints; }
    int probePaints() const { return m_probePaints; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == m_window) {
            ++m_widgetPaints;
            m_probePaints += watched == m_probe;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QWidget* m_window;
    const QWidget* m_probe;
    int m_widgetPaints = 0;
    int m_probePaints = 0;
};

// Both windows lie at one place, and a window wholly covered is not exposed, so it paints
// nothing: only the one measured is shown, and it is measured once the X server exposes it and
// its charts are still.
void bringForward(Subject* subject)
{
    for (Subject* other : {&dashboard, &peer, &layers}) {
        if (other != subject && other->window)
            other->window->hide();
    }
    subject->window->show();
    QElapsedTimer timer;
    timer.start();
    QTimer wakeUp;
    wakeUp.start(50);
    const auto exposed = [subject] {
        const QWindow* handle = subject->window->windowHandle();
        return subject->window->testAttribute(Qt::WA_Mapped) && handle && handle->isExposed();
    };
    while (!exposed() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // A window shown again plays its charts' series animations: what is measured starts once it
    // has painted nothing for a while.
    const PaintCounter painted(*subject);
    for (int seen = -1; seen != painted.widgetPaints() && timer.elapsed() < 10000;) {
        seen = painted.widgetPaints();
        QEventLoop idle;
        QTimer::singleShot(300, &idle, &QEventLoop::quit);
        idle.exec();
    }
}

// Whether Qt paints the widget on its own rather than as part of what lies under it: it covers
// its area whole, so marking what lies under it for painting leaves it out.
bool paintsOpaquely(const QWidget* widget)
{
    return widget->testAttribute(Qt::WA_OpaquePaintEvent) ||
           (widget->autoFillBackground() && widget->palette().brush(widget->backgroundRole()).isOpaque());
}

// A full repaint, as when all the window shows has changed: the window and each opaque widget
// in it marked for painting (marking every widget would paint those under an opaque one twice),
// then the window repainted at once into its backing store and flushed to the X server. A
// repaint that does not reach the map fails the run; the widgets painted per repaint are
// counted.
void repaint(benchmark::State& state, Subject* subject)
{
    bringForward(subject);
    if (subject->zoom)
        subject->zoom(1);
    QCoreApplication::processEvents();
    QWidget* window = subject->window;
    QList<QWidget*> marked = window->findChildren<QWidget*>();
    marked.erase(std::remove_if(marked.begin(), marked.end(), [](QWidget* w) { return !paintsOpaquely(w); }),
                 marked.end());
    window->repaint();
    const PaintCounter counter(*subject);
    for (auto _ : state) {
        for (QWidget* widget : marked)
            widget->update();
        window->repaint();
    }
    if (counter.probePaints() != state.iterations())
        state.SkipWithError("the map was not painted on every repaint (window not exposed?)");
    state.counters["widgets_painted"] = double(counter.widgetPaints()) / double(state.iterations());
}

void maximiseAndRestore(benchmark::State& state, Subject* subject, double zoom)
{
    bringForward(subject);
    subject->zoom(zoom);
    QCoreApplication::processEvents();
    const PaintCounter counter(*subject);
    for (auto _ : state) {
        subject->maximise();
        subject->restore();
    }
    state.counters["widgets_painted"] = double(counter.widgetPaints()) / double(state.iterations());
    state.counters["probe_painted"] = double(counter.probePaints()) / double(state.iterations());
}

// One 40-pixel step of the zoomed map, to the right and back in turn, and its paint.
void pan(benchmark::State& state, Subject* subject)
{
    bringForward(subject);
    subject->zoom(2);
    QScrollBar* bar = subject->map->horizontalScrollBar();
    bar->setValue(bar->maximum() / 2);
    QCoreApplication::processEvents();
    int step = 40;
    for (auto _ : state) {
        bar->setValue(bar->value() + step);
        step = -step;
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
}

BENCHMARK_CAPTURE(repaint, Dashboard, &dashboard)->Name("BM_RepaintDashboard");
BENCHMARK_CAPTURE(repaint, Peer, &peer)->Name("BM_RepaintPeer");
BENCHMARK_CAPTURE(repaint, Layers, &layers)->Name("BM_RepaintLayers");
BENCHMARK_CAPTURE(maximiseAndRestore, Dashboard, &dashboard, 1.0)->Name("BM_ResizeDashboard")->Iterations(4);
BENCHMARK_CAPTURE(maximiseAndRestore, Peer, &peer, 1.0)->Name("BM_ResizePeer")->Iterations(4);
BENCHMARK_CAPTURE(maximiseAndRestore, DashboardZoomed, &dashboard, 2.0)
    ->Name("BM_ResizeZoomedDashboard")
    ->Iterations(4);
BENCHMARK_CAPTURE(maximiseAndRestore, PeerZoomed, &peer, 2.0)->Name("BM_ResizeZoomedPeer")->Iterations(4);
BENCHMARK_CAPTURE(pan, Dashboard, &dashboard)->Name("BM_PanDashboard");
BENCHMARK_CAPTURE(pan, Peer, &peer)->Name("BM_PanPeer");

} // namespace

int main(int argc, char** argv)
{
    const VTLQBenchDisplay display;
    if (!display.isAvailable())
        return 1;
    // The resource package lies beside this program.
    QDir::setCurrent(QStringLiteral(VTLQ_BIN_DIR));
    VTLQBench::initialize(&argc, argv, 15);
    VTLQStartupHooks hooks;
    hooks.beforeShow = [](VTLQtPanoptra& window) {
        useDashboard(window);
        QTimer::singleShot(0, [&window] {
            buildPeer(window.geometry());
            buildLayers(&window);
            VTLQBench::runAndPrintRatios(
                {{"map_repaint_qss", "full repaint of the window: dashboard / QSS peer", "BM_RepaintDashboard",
                  "BM_RepaintPeer", "at most 0.3"},
                 {"map_repaint_layers_qss",
                  "the floor: the dashboard's widgets' own paintings blitted as layers by one plain widget / QSS peer",
                  "BM_RepaintLayers", "BM_RepaintPeer", "none: the least the skin's layers cost"},
                 {"map_repaint_layers", "full repaint: dashboard / that floor", "BM_RepaintDashboard",
                  "BM_RepaintLayers", "none"},
                 {"resize_qss", "maximise and restore: dashboard / QSS peer", "BM_ResizeDashboard", "BM_ResizePeer",
                  "at most 0.5"},
                 {"resize_zoomed_qss", "maximise and restore, map zoomed 2 times: dashboard / QSS peer",
                  "BM_ResizeZoomedDashboard", "BM_ResizeZoomedPeer", "at most 0.5"},
                 {"pan_qss", "one 40-pixel pan of the zoomed map: dashboard / QSS peer", "BM_PanDashboard",
                  "BM_PanPeer", "at most 0.5"}});
            QCoreApplication::exit(0);
        });
    };
    return runPanoptra(argc, argv, hooks);
}

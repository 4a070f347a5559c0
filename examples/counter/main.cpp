// A small program on VTLQtLib: a window built from its own description and skin folder, a
// control type of its own registered beside the library's, and a slot on a button's signal.
//
//   counter [--skin FOLDER] [--render FILE]
//
// --render FILE builds the window offscreen, presses the button once, saves the window as a
// PNG and exits 0 when the skinned button shows its style's colour and the badge counted the
// press, 1 when not.
#include "CounterBadge.h"

#include <VTLQtLib/VTLQControlRegistry.h>
#include <VTLQtLib/VTLQDescriptionLoader.h>
#include <VTLQtLib/VTLQLibrary.h>
#include <VTLQtLib/VTLQPushButton.h>
#include <VTLQtLib/VTLQResourceManager.h>
#include <VTLQtLib/VTLQWindow.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QImage>

#include <cstdio>

namespace {

// Where the skin's button is painted, and the colour its style "button" gives it.
const QPoint kInsideButton(40, 100);
const QColor kButtonColour(0x2f, 0x6d, 0xb3);

int renderAndCheck(VTLQtLib::VTLQWindow& window, QPushButton& button, const CounterBadge& badge, const QString& file)
{
    const int before = badge.count();
    button.click();
    const QImage image = window.grab().toImage();
    if (!image.save(file, "PNG")) {
        std::fprintf(stderr, "counter: cannot write %s\n", qPrintable(file));
        return 1;
    }
    const bool skinned = image.pixelColor(kInsideButton) == kButtonColour;
    const bool counted = badge.count() == before + 1;
    std::printf("button %s, badge %d -> %d\n", skinned ? "skinned" : "NOT skinned", before, badge.count());
    return skinned && counted ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    VTLQtLib::initializeLibrary();
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"skin", "The skin folder.", "FOLDER", QStringLiteral(COUNTER_SKIN_DIR)});
    parser.addOption({"render", "Render the window offscreen to FILE and check it.", "FILE"});
    parser.process(application);

    VTLQtLib::VTLQControlRegistry::instance().registerType("counterbadge", VTLQtLib::controlTypeOf<CounterBadge>());
    if (!VTLQtLib::VTLQResourceManager::instance().loadFolder(parser.value("skin"))) {
        std::fprintf(stderr, "counter: no skin in %s\n", qPrintable(parser.value("skin")));
        return 2;
    }
    VTLQtLib::VTLQWindow window;
    VTLQtLib::loadWindowDescription(&window, QStringLiteral("Counter.json"));
    auto* button = window.findChild<VTLQtLib::VTLQPushButton*>(QStringLiteral("add"));
    auto* badge = window.findChild<CounterBadge*>(QStringLiteral("badge"));
    if (!button || !badge) {
        std::fprintf(stderr, "counter: the description has no button \"add\" or badge \"badge\"\n");
        return 2;
    }
    QObject::connect(button, &QPushButton::clicked, badge, [badge] { badge->setCount(badge->count() + 1); });

    if (parser.isSet("render"))
        return renderAndCheck(window, *button, *badge, parser.value("render"));
    window.show();
    return application.exec();
}

// Saves what an X display shows, the whole screen or one window, as a PNG: the demo script and the
// end-to-end test look at real windows with it, where grid_snapshot renders off any display.
// Usage: vx-screen-grab [--window WINDOW_ID] OUT.png   (WINDOW_ID decimal or 0x hex)

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <optional>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: vx-screen-grab [--window WINDOW_ID] OUT.png\n");
    return 2;
}

// Window ids come from xdotool in decimal and from xwininfo in hex; a leading zero is not octal.
std::optional<WId> ParseWindowId(const QString& text)
{
    bool ok = false;
    const bool hex = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    const qulonglong id = (hex ? text.mid(2) : text).toULongLong(&ok, hex ? 16 : 10);
    // X resource ids have 29 bits, and 0 would mean the root window to grabWindow.
    if (!ok || id == 0 || id > 0x1fffffff)
        return std::nullopt;
    return static_cast<WId>(id);
}

}

int main(int argc, char** argv)
{
    QString output;
    std::optional<WId> window;
    QString windowText;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--window")) {
            if (++i == argc)
                return Usage();
            windowText = QString::fromLocal8Bit(argv[i]);
            window = ParseWindowId(windowText);
            if (!window) {
                std::fprintf(stderr, "vx-screen-grab: not an X window id: %s\n", argv[i]);
                return 2;
            }
        } else if (output.isEmpty() && !argument.startsWith(QLatin1Char('-'))) {
            output = argument;
        } else {
            return Usage();
        }
    }
    if (output.isEmpty())
        return Usage();

    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "vx-screen-grab: DISPLAY is not set\n");
        return 1;
    }
    // Only X can show another program's windows, whatever platform the caller's environment asks
    // for (the tests run with offscreen). Offscreen as the fallback keeps an unreachable display
    // from aborting inside Qt, so it can be reported here like any other failure.
    qputenv("QT_QPA_PLATFORM", "xcb;offscreen");
    QGuiApplication application(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "vx-screen-grab: cannot connect to X display %s\n", qgetenv("DISPLAY").constData());
        return 1;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        std::fprintf(stderr, "vx-screen-grab: X display %s has no screen\n", qgetenv("DISPLAY").constData());
        return 1;
    }

    const QPixmap pixmap = screen->grabWindow(window.value_or(0));
    if (pixmap.isNull()) {
        if (window)
            std::fprintf(stderr, "vx-screen-grab: no window %s on X display %s\n", qPrintable(windowText),
                         qgetenv("DISPLAY").constData());
        else
            std::fprintf(stderr, "vx-screen-grab: could not grab the screen of X display %s\n",
                         qgetenv("DISPLAY").constData());
        return 1;
    }
    if (!pixmap.save(output, "PNG")) {
        std::fprintf(stderr, "vx-screen-grab: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}

// The application's side of the window system: Qt's application object, its event loop, message
// boxes, the screen and measuring text on it.

#include "qt/QtWindowSystem.h"

#include "qt/QtCanvasDevice.h"
#include "qt/QtStrings.h"
#include "qt/SystemColors.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>

namespace {

// Qt keeps argc by reference for the application's life.
int applicationArgumentCount = 1;
// An array rather than a literal, because QApplication takes writable argument strings, which must
// last as long as it does.
char applicationName[] = "vx";
char* applicationArguments[] = {applicationName, nullptr};

}

void TQtWindowSystem::Start()
{
    // QApplication records itself as instance(), so the pointer is not kept here and a second call
    // does nothing.
    if (QApplication::instance() == nullptr)
        new QApplication(applicationArgumentCount, applicationArguments);
}

bool TQtWindowSystem::Running() const
{
    return QApplication::instance() != nullptr;
}

void TQtWindowSystem::RequireRunning()
{
    // Qt ends the program when a widget is made without an application, so NewBitBtnHandle calls
    // this first and its caller gets an exception instead.
    if (QApplication::instance() == nullptr)
        throw Exception("No application to make windows in: call Application->Initialize() first");
    Qtbridge::UsePaletteForSystemColors();
}

void TQtWindowSystem::SetApplicationIcon(std::string_view pictureData)
{
    QPixmap picture;
    // Qt detects the format from the bytes themselves; if that fails, the current icon stays.
    if (picture.loadFromData(reinterpret_cast<const uchar*>(pictureData.data()),
                             static_cast<uint>(pictureData.size())))
        QApplication::setWindowIcon(QIcon(picture));
}

void TQtWindowSystem::RunEventLoop()
{
    QApplication::exec();
}

void TQtWindowSystem::QuitEventLoop()
{
    QApplication::quit();
}

void TQtWindowSystem::ShowErrorBox(const AnsiString& title, const AnsiString& text)
{
    QMessageBox box(QMessageBox::Critical, ToQString(title), ToQString(text), QMessageBox::Ok);
    box.exec();
}

std::optional<TRect> TQtWindowSystem::PrimaryScreenWorkArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return std::nullopt;
    const QRect area = screen->availableGeometry();
    // QRect::right() is the last pixel inside, one short of what TRect holds: for left 0 and width
    // 1920 it gives 1919, while this sum gives 1920.
    return TRect{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

std::optional<TSize> TQtWindowSystem::ScreenTextExtent(std::string_view text, const TFontData& font)
{
    if (QApplication::instance() == nullptr)
        return std::nullopt;
    TQtCanvasDevice measurer;
    return measurer.TextExtent(text, font);
}

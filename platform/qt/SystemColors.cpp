#include "qt/SystemColors.h"

#include "qt/QtWindowSystem.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>

#include <array>
#include <optional>

namespace Qtbridge {

namespace {

struct TPaletteEntry {
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};

// The palette role that plays each system colour's part, by the colour's index.
constexpr std::array<std::optional<TPaletteEntry>, 31> kRoles = {{
    TPaletteEntry{QPalette::Active, QPalette::Mid},             // Scroll bar.
    TPaletteEntry{QPalette::Active, QPalette::Window},          // Desktop.
    TPaletteEntry{QPalette::Active, QPalette::Highlight},       // Active caption.
    TPaletteEntry{QPalette::Inactive, QPalette::Mid},           // Inactive caption.
    TPaletteEntry{QPalette::Active, QPalette::Window},          // Menu.
    TPaletteEntry{QPalette::Active, QPalette::Base},            // Window.
    TPaletteEntry{QPalette::Active, QPalette::WindowText},      // Window frame.
    TPaletteEntry{QPalette::Active, QPalette::WindowText},      // Menu text.
    TPaletteEntry{QPalette::Active, QPalette::Text},            // Window text.
    TPaletteEntry{QPalette::Active, QPalette::HighlightedText}, // Caption text.
    TPaletteEntry{QPalette::Active, QPalette::Window},          // Active border.
    TPaletteEntry{QPalette::Inactive, QPalette::Window},        // Inactive border.
    TPaletteEntry{QPalette::Active, QPalette::Mid},             // Application work space.
    TPaletteEntry{QPalette::Active, QPalette::Highlight},       // Highlight.
    TPaletteEntry{QPalette::Active, QPalette::HighlightedText}, // Highlighted text.
    TPaletteEntry{QPalette::Active, QPalette::Button},          // Button face.
    TPaletteEntry{QPalette::Active, QPalette::Dark},            // Button shadow.
    TPaletteEntry{QPalette::Disabled, QPalette::Text},          // Grey text.
    TPaletteEntry{QPalette::Active, QPalette::ButtonText},      // Button text.
    TPaletteEntry{QPalette::Inactive, QPalette::WindowText},    // Inactive caption text.
    TPaletteEntry{QPalette::Active, QPalette::Light},           // Button highlight.
    TPaletteEntry{QPalette::Active, QPalette::Shadow},          // 3D dark shadow.
    TPaletteEntry{QPalette::Active, QPalette::Midlight},        // 3D light.
    TPaletteEntry{QPalette::Active, QPalette::ToolTipText},     // Info text.
    TPaletteEntry{QPalette::Active, QPalette::ToolTipBase},     // Info background.
    std::nullopt,
    TPaletteEntry{QPalette::Active, QPalette::Link},            // Hot light.
    TPaletteEntry{QPalette::Active, QPalette::Highlight},       // Gradient active caption.
    TPaletteEntry{QPalette::Inactive, QPalette::Mid},           // Gradient inactive caption.
    TPaletteEntry{QPalette::Active, QPalette::Highlight},       // Menu highlight.
    TPaletteEntry{QPalette::Active, QPalette::Window},          // Menu bar.
}};

// Read once per palette: colours are resolved for every fill, far too often to ask Qt each time.
std::array<std::optional<TColor>, kRoles.size()> resolved;

void ReadPalette()
{
    const QPalette palette = QApplication::palette();
    for (std::size_t index = 0; index < kRoles.size(); ++index) {
        resolved[index].reset();
        if (!kRoles[index])
            continue;
        const QColor color = palette.color(kRoles[index]->Group, kRoles[index]->Role);
        resolved[index] = TColor(color.red() | (color.green() << 8) | (color.blue() << 16));
    }
}

bool ResolveFromPalette(int index, TColor& rgb)
{
    if (index < 0 || static_cast<std::size_t>(index) >= resolved.size() || !resolved[static_cast<std::size_t>(index)])
        return false;
    rgb = *resolved[static_cast<std::size_t>(index)];
    return true;
}

class TPaletteWatcher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
            ReadPalette();
        return false;
    }
};

}

void UsePaletteForSystemColors()
{
    static QObject* watcher = nullptr;
    if (watcher != nullptr || qApp == nullptr)
        return;
    watcher = new TPaletteWatcher;
    watcher->setParent(qApp);
    qApp->installEventFilter(watcher);
    ReadPalette();
}

}

// Until the first window, the classic scheme: nothing has read the palette yet.
bool TQtWindowSystem::SystemColor(int index, TColor& rgb)
{
    return Qtbridge::ResolveFromPalette(index, rgb);
}

/*
 * Keeps the program's one window system in a file-wide pointer and creates it on first demand.
 * FindWindowSystem calls the default factory when nothing is installed, and the other lookups
 * build on it, so even WindowSystemRunning may install the default.
 */
#include "WindowSystem.h"

namespace {

TWindowSystemFactory defaultFactory = nullptr;
std::unique_ptr<TWindowSystem> installed;

bool AskInstalledForSystemColor(int index, TColor& rgb)
{
    return installed != nullptr && installed->SystemColor(index, rgb);
}

}

TWindowSystem::~TWindowSystem() = default;

void SetDefaultWindowSystem(TWindowSystemFactory factory)
{
    defaultFactory = factory;
}

std::unique_ptr<TWindowSystem> InstallWindowSystem(std::unique_ptr<TWindowSystem> system)
{
    std::unique_ptr<TWindowSystem> previous = std::move(installed);
    installed = std::move(system);
    // The resolver reads the installed pointer at each call, so replacing the system needs no new
    // function; with none installed it is withdrawn.
    SetSystemColorResolver(installed != nullptr ? &AskInstalledForSystemColor : nullptr);
    return previous;
}

TWindowSystem* FindWindowSystem()
{
    // Installing null does not turn the default off: the next lookup asks the factory again.
    if (installed == nullptr && defaultFactory != nullptr)
        InstallWindowSystem(defaultFactory());
    return installed.get();
}

TWindowSystem& WindowSystem()
{
    TWindowSystem* system = FindWindowSystem();
    if (system == nullptr)
        throw Exception("No window system to make windows in: link the platform's Qt window system or install one");
    return *system;
}

TWindowSystem& RunningWindowSystem()
{
    TWindowSystem& system = WindowSystem();
    if (!system.Running())
        throw Exception("No application to make windows in: call Application->Initialize() first");
    return system;
}

bool WindowSystemRunning()
{
    const TWindowSystem* system = FindWindowSystem();
    return system != nullptr && system->Running();
}

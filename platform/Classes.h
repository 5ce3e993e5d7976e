#pragma once

/// @file
/// Persistent objects, components and their ownership, method-pointer events and the registry of
/// component classes by palette page.

#include "System.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// A method pointer bound to its object, as the library's events are. An empty closure is "not
/// assigned"; a component raises an event only when it is assigned.
template <typename Signature>
class Closure;

template <typename Result, typename... Args>
class Closure<Result(Args...)> {
public:
    Closure() = default;
    Closure(std::nullptr_t) {}

    template <typename Object, typename Method>
    Closure(Object* object, Method method)
        : call_([object, method](Args... args) -> Result { return (object->*method)(std::forward<Args>(args)...); })
    {
    }

    /// Any callable will do where no object is involved, as in tests and small programs.
    template <typename Callable,
              typename = std::enable_if_t<std::is_invocable_r_v<Result, Callable&, Args...> &&
                                          !std::is_same_v<std::decay_t<Callable>, Closure>>>
    Closure(Callable callable) : call_(std::move(callable))
    {
    }

    explicit operator bool() const { return static_cast<bool>(call_); }
    Result operator()(Args... args) const { return call_(std::forward<Args>(args)...); }

private:
    std::function<Result(Args...)> call_;
};

template <typename Signature>
bool Assigned(const Closure<Signature>& event)
{
    return static_cast<bool>(event);
}

using TNotifyEvent = Closure<void(TObject* Sender)>;

/// Raised when a stored form or component cannot be read back.
class EReadError : public Exception {
public:
    using Exception::Exception;
};

class TPersistent : public TObject {
public:
    /// Copies Source's state into this object. Classes that can copy override it; the base refuses
    /// with EConvertError.
    virtual void Assign(const TPersistent* Source);
};

class TComponent;
class TPublishedMembers;

/// What the library keeps of a component class: its name and how to make one for an owner.
struct TComponentClassInfo {
    std::string Name;
    std::function<TComponent*(TComponent* Owner)> Create;
};
using TComponentClass = const TComponentClassInfo*;

template <typename Component>
TComponentClass ClassOf(const char* name)
{
    static const TComponentClassInfo info{name, [](TComponent* Owner) -> TComponent* { return new Component(Owner); }};
    return &info;
}

#define VX_CLASSID(Component) ClassOf<Component>(#Component)

/// A component may have an owner, which frees it when the owner is freed. A component freed first
/// leaves its owner's list by itself.
class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    const AnsiString& Name() const { return name_; }
    virtual void SetName(const AnsiString& NewName);

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int Index) const;
    TComponent* FindComponent(const AnsiString& AName) const;

    void InsertComponent(TComponent* AComponent);
    void RemoveComponent(TComponent* AComponent);
    /// Frees every owned component, the last created first.
    void DestroyComponents();

    /// The fields and handlers that a layout read into this component may name; a window class
    /// lists its own here. The base has none.
    virtual void PublishMembers(TPublishedMembers& Members);

private:
    TComponent* owner_ = nullptr;
    AnsiString name_;
    std::vector<TComponent*> components_;
};

struct TRegisteredComponent {
    AnsiString Page;
    TComponentClass Class;
};

/// Records component classes under a palette page name, as a design environment installs them.
void RegisterComponents(const AnsiString& Page, std::initializer_list<TComponentClass> Classes);
const std::vector<TRegisteredComponent>& RegisteredComponents();

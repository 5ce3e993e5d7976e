/*
 * Implements component ownership and the list of registered component classes. An owner holds its
 * components in insertion order and deletes them when it is destroyed, while each component points
 * back to its owner; InsertComponent and RemoveComponent change both sides together.
 */
#include "Classes.h"

#include <algorithm>

// The fallback for sources a derived class cannot copy: it always throws, naming both classes, or
// "nil" for a null source.
void TPersistent::Assign(const TPersistent* Source)
{
    const std::string sourceName = Source ? Source->ClassName() : std::string("nil");
    throw EConvertError("Cannot assign a " + AnsiString(sourceName) + " to a " + AnsiString(ClassName()));
}

TComponent::TComponent(TComponent* AOwner)
{
    if (AOwner)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (owner_)
        owner_->RemoveComponent(this);
}

void TComponent::SetName(const AnsiString& NewName)
{
    name_ = NewName;
}

void TComponent::PublishMembers(TPublishedMembers&) {}

void TComponent::DestroyComponents()
{
    // Last created goes first, so a component can still rely on those made before it.
    while (!components_.empty()) {
        TComponent* component = components_.back();
        // Unlinking first clears the component's owner_, so its destructor does not call back into
        // this list.
        RemoveComponent(component);
        delete component;
    }
}

TComponent* TComponent::Components(int Index) const
{
    if (Index < 0 || Index >= ComponentCount())
        throw ERangeError("List index out of bounds (" + AnsiString(std::to_string(Index)) + ")");
    return components_[static_cast<std::size_t>(Index)];
}

TComponent* TComponent::FindComponent(const AnsiString& AName) const
{
    // Unnamed components have an empty name, so an empty search would otherwise match one of them.
    if (AName.IsEmpty())
        return nullptr;
    for (TComponent* component : components_) {
        if (component->Name() == AName)
            return component;
    }
    return nullptr;
}

void TComponent::InsertComponent(TComponent* AComponent)
{
    // A component has one owner at a time; inserting it again under the same owner moves it to the
    // end.
    if (AComponent->owner_)
        AComponent->owner_->RemoveComponent(AComponent);
    components_.push_back(AComponent);
    AComponent->owner_ = this;
}

void TComponent::RemoveComponent(TComponent* AComponent)
{
    const auto found = std::find(components_.begin(), components_.end(), AComponent);
    if (found == components_.end())
        return;
    components_.erase(found);
    AComponent->owner_ = nullptr;
}

namespace {

std::vector<TRegisteredComponent>& Registry()
{
    // Built on first use, so registrations made during static initialisation find it ready.
    static std::vector<TRegisteredComponent> registry;
    return registry;
}

}

void RegisterComponents(const AnsiString& Page, std::initializer_list<TComponentClass> Classes)
{
    for (TComponentClass componentClass : Classes) {
        auto& registry = Registry();
        const auto known = std::find_if(registry.begin(), registry.end(), [&](const TRegisteredComponent& entry) {
            return entry.Class == componentClass;
        });
        // Registering a class again changes its page but keeps its place, so each class is listed
        // once.
        if (known != registry.end())
            known->Page = Page;
        else
            registry.push_back({Page, componentClass});
    }
}

const std::vector<TRegisteredComponent>& RegisteredComponents()
{
    return Registry();
}

/*
 * Checks how components own and free one another, how an event binds to a method, that unrelated
 * objects refuse assignment, and how registered classes are created. Small classes declared beside
 * the tests play the owner, the listener and the registered component. In the ownership tests the
 * components share one vector by pointer, and each adds its name as it is destroyed, so the order
 * can be read afterwards.
 */
#include "Classes.h"

#include "ExpectThrow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Notes its own destruction, so a test can see who freed whom and in which order.
class TTracked : public TComponent {
public:
    TTracked(TComponent* owner, std::vector<std::string>* log, const char* name) : TComponent(owner), log_(log)
    {
        SetName(name);
    }
    // Runs before the base destructor, so the name can still be read and owned components are
    // still alive.
    ~TTracked() override { log_->push_back(Name().str()); }

private:
    std::vector<std::string>* log_;
};

TEST(ComponentOwnership, OwnerFreesWhatItOwnsLastCreatedFirst)
{
    std::vector<std::string> destroyed;
    auto* owner = new TTracked(nullptr, &destroyed, "owner");
    new TTracked(owner, &destroyed, "first");
    auto* second = new TTracked(owner, &destroyed, "second");
    new TTracked(second, &destroyed, "grandchild");
    ASSERT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(owner->FindComponent("second"), second);
    EXPECT_EQ(second->Owner(), owner);

    // The owner's own destructor body runs first, then the base frees the owned components.
    delete owner;
    EXPECT_EQ(destroyed, (std::vector<std::string>{"owner", "second", "grandchild", "first"}));
}

TEST(ComponentOwnership, ComponentFreedFirstLeavesItsOwnersList)
{
    // Declared before the owner, whose destructor still writes to it when the test ends.
    std::vector<std::string> destroyed;
    TTracked owner(nullptr, &destroyed, "owner");
    auto* child = new TTracked(&owner, &destroyed, "child");
    delete child;
    EXPECT_EQ(owner.ComponentCount(), 0);
    EXPECT_EQ(owner.FindComponent("child"), nullptr);
    // With the list empty, even index 0 is out of range.
    EXPECT_THROW(owner.Components(0), ERangeError);
}

class TListener : public TObject {
public:
    void Changed(TObject* sender) { senders.push_back(sender); }
    std::vector<TObject*> senders;
};

TEST(NotifyEvent, AssignedOnlyWhenBoundAndCallsTheMethod)
{
    TNotifyEvent event;
    EXPECT_FALSE(Assigned(event));
    TListener listener;
    event = TNotifyEvent(&listener, &TListener::Changed);
    ASSERT_TRUE(Assigned(event));
    event(&listener);
    EXPECT_EQ(listener.senders, std::vector<TObject*>{&listener});
    event = nullptr;
    EXPECT_FALSE(Assigned(event));
}

class TPlain : public TPersistent {};

TEST(Persistent, AssignBetweenUnrelatedClassesIsRefused)
{
    TPlain target;
    TPlain source;
    EXPECT_THROW_MESSAGE(target.Assign(&source), EConvertError, "Cannot assign a TPlain to a TPlain");
}

class TWidgetA : public TComponent {
public:
    using TComponent::TComponent;
};

TEST(ComponentRegistration, RecordsEachClassUnderItsPageAndCanCreateIt)
{
    RegisterComponents("Samples", {VX_CLASSID(TWidgetA)});
    // Registering the same class on the same page again must not add a second entry.
    RegisterComponents("Samples", {VX_CLASSID(TWidgetA)});
    int found = 0;
    // The list is shared by the whole program, so entries of other classes are passed over.
    for (const TRegisteredComponent& entry : RegisteredComponents()) {
        if (entry.Class->Name != "TWidgetA")
            continue;
        ++found;
        EXPECT_EQ(entry.Page, AnsiString("Samples"));
        // Owns the component made below and frees it at the end of the pass.
        TComponent owner(nullptr);
        TComponent* made = entry.Class->Create(&owner);
        EXPECT_NE(dynamic_cast<TWidgetA*>(made), nullptr);
        EXPECT_EQ(made->Owner(), &owner);
    }
    EXPECT_EQ(found, 1);
}

}

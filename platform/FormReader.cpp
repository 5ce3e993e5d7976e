/*
 * Turns a parsed layout into live components, and components back into a layout. Reading goes
 * depth first: the root's properties, then for each child its creation, name, parent, properties,
 * field binding and own children; once the whole tree stands, references are resolved and the tab
 * order is settled. One read context, holding the root and its published members, serves the
 * entire pass. Writing goes through the same published classes, so both directions share one
 * description of the properties.
 */
#include "FormReader.h"

#include "Controls.h"
#include "Resources.h"

namespace {

class TTreeReader {
public:
    TTreeReader(TComponent* root, TPublishedMembers members) : context_(root, std::move(members)) {}

    void ReadRoot(const TFormObject& layout)
    {
        TComponent* root = context_.Root();
        if (layout.ClassName != AnsiString(root->ClassName()))
            ThrowReadError(layout.Line, "Expected an object of class " + AnsiString(root->ClassName()) +
                                            ", found " + layout.ClassName);
        if (!layout.Name.IsEmpty())
            root->SetName(layout.Name);
        ReadProperties(*root, PublishedClassOf(*root), layout);
        ReadChildren(root, layout);
        // References wait until here because a property may name a component that the layout lists
        // further down.
        context_.RunFixups();
        if (auto* windowed = dynamic_cast<TWinControl*>(root))
            windowed->FixupTabList();
    }

private:
    void ReadChildren(TComponent* container, const TFormObject& layout)
    {
        for (const TFormObject& child : layout.Children)
            ReadChild(container, child);
    }

    void ReadChild(TComponent* container, const TFormObject& layout)
    {
        TComponent* root = context_.Root();
        const TPublishedClass* cls = FindPublishedClass(layout.ClassName);
        if (cls == nullptr || !cls->Create)
            ThrowReadError(layout.Line, "Class " + layout.ClassName + " not found");
        if (layout.Name.IsEmpty())
            ThrowReadError(layout.Line, "Expected a name for the object of class " + layout.ClassName);
        // Names must be unique across the whole root, however deep the nesting, because root owns
        // every component made here.
        if (root->FindComponent(layout.Name) != nullptr || layout.Name == root->Name())
            ThrowReadError(layout.Line, "A component named " + layout.Name + " already exists");

        // The owner frees the component should anything below fail.
        TComponent* component = cls->Create(root);
        component->SetName(layout.Name);
        // Only controls need a windowed container; any other component is owned by root and gets
        // no parent.
        if (auto* control = dynamic_cast<TControl*>(component)) {
            auto* parent = dynamic_cast<TWinControl*>(container);
            if (parent == nullptr)
                ThrowReadError(layout.Line, layout.Name + " cannot be placed in " + container->Name() +
                                                ", which holds no controls");
            control->SetParent(parent);
        }
        ReadProperties(*component, *cls, layout);
        context_.Members().BindField(layout.Name, component, layout.Line);
        // The new component becomes the container for its nested objects, while their owner stays
        // root.
        ReadChildren(component, layout);
    }

    void ReadProperties(TComponent& instance, const TPublishedClass& cls, const TFormObject& layout)
    {
        for (const TFormProperty& property : layout.Properties) {
            const TPropertyInfo* info = cls.FindProperty(property.Name);
            if (info == nullptr)
                ThrowReadError(property.Line, "Property " + layout.Name + "." + property.Name + " does not exist");
            // Copied so that a value without a line of its own can borrow the property's for error
            // messages; layout stays unchanged.
            TFormValue value = property.Value;
            if (value.Line == 0)
                value.Line = property.Line;
            try {
                info->Read(instance, value, context_);
            } catch (const EReadError&) {
                // Already names its line; the handler below would put a second one in front.
                throw;
            } catch (const Exception& refused) {
                // A value the component itself refuses, such as more fixed columns than columns,
                // is as much the layout's fault as a value of the wrong kind.
                ThrowReadError(value.Line, refused.Message());
            }
        }
    }

    TReadContext context_;
};

void WriteObject(const TComponent& component, TFormObject& into)
{
    // A class the reader does not know is written as the nearest one it does.
    const TPublishedClass& cls = PublishedClassOf(component);
    into.Name = component.Name();
    into.ClassName = cls.Name;
    for (const TPropertyInfo* property : cls.AllProperties()) {
        // An empty result means the property needs no entry, as when it has its default value. The
        // line is 0 because no text was read.
        if (auto value = property->Write(component))
            into.Properties.push_back(TFormProperty{property->Name, std::move(*value), 0});
    }
}

void WriteControls(const TWinControl& parent, const TComponent* root, TFormObject& into)
{
    for (int index = 0; index < parent.ControlCount(); ++index) {
        const TControl* control = parent.Controls(index);
        // A control that root does not own is left out with everything inside it, such as a part
        // that another control made for itself.
        if (control->Owner() != root)
            continue;
        TFormObject child;
        WriteObject(*control, child);
        if (const auto* windowed = dynamic_cast<const TWinControl*>(control))
            WriteControls(*windowed, root, child);
        into.Children.push_back(std::move(child));
    }
}

}

void ReadComponentTree(TComponent* Root, const TFormObject& Layout)
{
    TPublishedMembers members;
    // The members must be gathered before reading starts, since fields are bound as the components
    // are made.
    Root->PublishMembers(members);
    TTreeReader reader(Root, std::move(members));
    reader.ReadRoot(Layout);
}

bool InitInheritedComponent(TComponent* Instance)
{
    const std::optional<std::string> text = FindResourceData(AnsiString(Instance->ClassName()));
    if (!text)
        return false;
    // Text that is found but malformed raises an error instead of returning false.
    ReadComponentTree(Instance, ParseFormText(*text));
    return true;
}

TFormObject WriteComponentTree(const TComponent* Root)
{
    TFormObject layout;
    WriteObject(*Root, layout);
    // Components that are no controls (dialogs and the like) come first, then the controls in
    // their parents.
    for (int index = 0; index < Root->ComponentCount(); ++index) {
        const TComponent* component = Root->Components(index);
        // Controls are left to WriteControls, which nests them in their parents; writing them here
        // too would list them twice.
        if (dynamic_cast<const TControl*>(component))
            continue;
        TFormObject child;
        WriteObject(*component, child);
        layout.Children.push_back(std::move(child));
    }
    if (const auto* windowed = dynamic_cast<const TWinControl*>(Root))
        WriteControls(*windowed, Root, layout);
    return layout;
}

// Three GObject types over AtkObject, one per kind of node: plain (the application, the
// windows, the help's texts), a button and the display's text. Their class functions look the
// node up in the model at each call, so that a client always reads the calculator as it is.
#include "atk/atk_objects.h"

#include <string>

namespace vitrino::atk {
namespace {

// The objects of all nodes, indexed by node number; ref_child reads its children from here. It is
// null until set_accessible_objects runs, and ref_child answers null while it is.
AtkObject* const* objects = nullptr;

// The instance of all three types, with AtkObject first so that GObject's casts and self() reach
// it; model and node are filled in by make_accessible right after g_object_new.
struct VitrinoAccessible {
    AtkObject parent;
    AccessibleCalculator* model;
    std::size_t node;
};
struct VitrinoAccessibleClass {
    AtkObjectClass parent;
};

// Interface functions get the instance pointer itself, so the same cast serves AtkObject,
// AtkComponent, AtkAction and AtkText callers alike.
VitrinoAccessible* self(gpointer object) { return reinterpret_cast<VitrinoAccessible*>(object); }

// ATK's roles of the model's, in the order of AccessibleRole.
constexpr AtkRole atk_roles[] = {ATK_ROLE_APPLICATION, ATK_ROLE_FRAME,       ATK_ROLE_DIALOG,
                                 ATK_ROLE_TEXT,        ATK_ROLE_PUSH_BUTTON, ATK_ROLE_LABEL};

gint n_children(AtkObject* object) {
    auto* a = self(object);
    return static_cast<gint>(a->model->children(a->node).size());
}

// Returns a new reference for the client. Asking index 2 of a node with three children gives
// objects[children[2]]; an index outside the children, or a table not yet set, gives null.
AtkObject* ref_child(AtkObject* object, gint index) {
    auto* a = self(object);
    const auto children = a->model->children(a->node);
    if (index < 0 || static_cast<std::size_t>(index) >= children.size() || objects == nullptr) return nullptr;
    return ATK_OBJECT(g_object_ref(objects[children[static_cast<std::size_t>(index)]]));
}

// The application node is the root and has no parent, hence -1. Other nodes are looked up by a
// linear search among their parent's children, and -1 if not found there.
gint index_in_parent(AtkObject* object) {
    auto* a = self(object);
    if (a->node == application_node) return -1;
    const auto siblings = a->model->children(accessible_tree()[a->node].parent);
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i] == a->node) return static_cast<gint>(i);
    }
    return -1;
}

// Starts from AtkObject's own state set, taken from its class, then adds to it. Every node is
// enabled and sensitive; visibility and showing follow the model, and the frame is indeterminate
// while the model is paused.
AtkStateSet* ref_state_set(AtkObject* object) {
    auto* a = self(object);
    AtkStateSet* states = ATK_OBJECT_CLASS(g_type_class_peek(ATK_TYPE_OBJECT))->ref_state_set(object);
    atk_state_set_add_state(states, ATK_STATE_ENABLED);
    atk_state_set_add_state(states, ATK_STATE_SENSITIVE);
    if (a->model->present(a->node)) atk_state_set_add_state(states, ATK_STATE_VISIBLE);
    if (a->model->showing(a->node)) atk_state_set_add_state(states, ATK_STATE_SHOWING);
    if (a->node == display_node) {
        atk_state_set_add_state(states, ATK_STATE_READ_ONLY);
        atk_state_set_add_state(states, ATK_STATE_SINGLE_LINE);
    }
    if (a->node == frame_node && a->model->paused()) atk_state_set_add_state(states, ATK_STATE_INDETERMINATE);
    return states;
}

// Installed only on the plain type (see register_type); the button and text types inherit these
// slots through their class copy.
void class_init(gpointer klass, gpointer) {
    auto* object_class = ATK_OBJECT_CLASS(klass);
    object_class->get_n_children = n_children;
    object_class->ref_child = ref_child;
    object_class->get_index_in_parent = index_in_parent;
    object_class->ref_state_set = ref_state_set;
}

// All four outputs are -1 when the model gives no rectangle. Width and height come straight from
// the half-open PixelRect, so right 130 and left 100 give width 30.
void component_extents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height, AtkCoordType coords) {
    auto* a = self(component);
    const auto rect = a->model->extents(a->node);
    *x = *y = *width = *height = -1;
    if (!rect) return;
    int left = rect->left, top = rect->top;
    // Window coordinates count from the window's own corner: the main window's frame, or the
    // help window's client area.
    if (coords == ATK_XY_WINDOW) {
        // Only the dialog and its direct children count from the dialog's corner; every other node
        // counts from the frame's. A rect at left 120 under a frame at left 100 reports x 20.
        const std::size_t window = accessible_tree()[a->node].parent == help_dialog_node || a->node == help_dialog_node
                                       ? help_dialog_node
                                       : frame_node;
        if (const auto corner = a->model->extents(window)) {
            left -= corner->left;
            top -= corner->top;
        }
    }
    *x = left;
    *y = top;
    *width = rect->right - rect->left;
    *height = rect->bottom - rect->top;
}

void component_init(gpointer iface, gpointer) {
    static_cast<AtkComponentIface*>(iface)->get_extents = component_extents;
}

// Only action 0 exists; whether it succeeded is whatever the model's act reports.
gboolean do_action(AtkAction* action, gint index) {
    auto* a = self(action);
    return index == 0 && a->model->act(a->node);
}
gint n_actions(AtkAction*) { return 1; }
const gchar* action_name(AtkAction*, gint index) { return index == 0 ? "click" : nullptr; }
const gchar* action_description(AtkAction*, gint index) { return index == 0 ? "Presses the button" : nullptr; }

void action_init(gpointer iface, gpointer) {
    auto* action = static_cast<AtkActionIface*>(iface);
    action->do_action = do_action;
    action->get_n_actions = n_actions;
    action->get_name = action_name;
    action->get_description = action_description;
}

// The display's number is ASCII: offsets in characters are offsets in bytes.
gchar* text_between(AtkText* text, gint start, gint end) {
    auto* a = self(text);
    const std::string whole = a->model->text(a->node);
    const auto size = static_cast<gint>(whole.size());
    // End below 0 or past the text means its end, and start is clamped into [0, end]: on "12.5",
    // start 1 and end -1 give "2.5". The copy is the caller's to free.
    if (end < 0 || end > size) end = size;
    if (start < 0) start = 0;
    if (start > end) start = end;
    return g_strndup(whole.data() + start, static_cast<gsize>(end - start));
}
gint character_count(AtkText* text) {
    auto* a = self(text);
    return static_cast<gint>(a->model->text(a->node).size());
}
gunichar character_at(AtkText* text, gint offset) {
    auto* a = self(text);
    const std::string whole = a->model->text(a->node);
    // An offset outside the text answers 0.
    return offset >= 0 && static_cast<std::size_t>(offset) < whole.size() ? static_cast<gunichar>(whole[offset]) : 0;
}
// The display has no caret, so -1 is reported.
gint caret_offset(AtkText*) { return -1; }

void text_init(gpointer iface, gpointer) {
    auto* text = static_cast<AtkTextIface*>(iface);
    text->get_text = text_between;
    text->get_character_count = character_count;
    text->get_character_at_offset = character_at;
    text->get_caret_offset = caret_offset;
}

// The same class and instance sizes serve all three types. class_init goes only to a type that
// derives directly from AtkObject, so the derived types keep their parent's slots.
GType register_type(const char* name, GType parent) {
    const GTypeInfo info{sizeof(VitrinoAccessibleClass),
                         nullptr,
                         nullptr,
                         parent == ATK_TYPE_OBJECT ? class_init : nullptr,
                         nullptr,
                         nullptr,
                         sizeof(VitrinoAccessible),
                         0,
                         nullptr,
                         nullptr};
    return g_type_register_static(parent, name, &info, GTypeFlags{});
}

// The types, registered once: a plain one, and a button and a text deriving from it.
struct Types {
    GType plain, button, text;
};
const Types& types() {
    // A function-local static registers the types once, as g_type_register_static accepts each
    // name only once. The component interface on the plain type is inherited by the button and the
    // text.
    static const Types registered = [] {
        Types t{};
        t.plain = register_type("VitrinoAccessible", ATK_TYPE_OBJECT);
        const GInterfaceInfo component{component_init, nullptr, nullptr};
        g_type_add_interface_static(t.plain, ATK_TYPE_COMPONENT, &component);
        t.button = register_type("VitrinoButton", t.plain);
        const GInterfaceInfo action{action_init, nullptr, nullptr};
        g_type_add_interface_static(t.button, ATK_TYPE_ACTION, &action);
        t.text = register_type("VitrinoText", t.plain);
        const GInterfaceInfo text{text_init, nullptr, nullptr};
        g_type_add_interface_static(t.text, ATK_TYPE_TEXT, &text);
        return t;
    }();
    return registered;
}

}  // namespace

// The GType is chosen by role: push buttons get the action type, text nodes the text type,
// everything else the plain type.
AtkObject* make_accessible(AccessibleCalculator& model, std::size_t node) {
    const AccessibleNode& n = accessible_tree()[node];
    const GType type = n.role == AccessibleRole::push_button ? types().button
                       : n.role == AccessibleRole::text      ? types().text
                                                             : types().plain;
    auto* object = static_cast<VitrinoAccessible*>(g_object_new(type, nullptr));
    object->model = &model;
    object->node = node;
    AtkObject* atk = ATK_OBJECT(object);
    atk_object_initialize(atk, nullptr);
    // atk_roles is indexed by the enum's ordinal, so its order must match AccessibleRole's.
    atk_object_set_role(atk, atk_roles[static_cast<int>(n.role)]);
    // The name is set once here, unlike the other answers, which are read from the model at each
    // call.
    atk_object_set_name(atk, model.name(node).c_str());
    return atk;
}

// Only the pointer is kept, not a copy; the array must stay alive as long as clients may call
// ref_child.
void set_accessible_objects(AtkObject* const* all) { objects = all; }

}  // namespace vitrino::atk

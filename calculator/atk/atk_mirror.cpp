// ATK's bridge is loaded at run time, and only here: a calculator without an accessibility
// bus, or with --accessibility off, never maps it nor its D-Bus library. It stays loaded once
// started, as the GLib types it registers cannot be unloaded.
#include "atk/atk_mirror.h"

#include <dlfcn.h>

#include "atk/atk_objects.h"

namespace vitrino::atk {
namespace {

AtkObject* root = nullptr;

AtkObject* get_root() { return root; }
const gchar* toolkit_name() { return "Vitrino"; }
const gchar* toolkit_version() { return "1.0"; }

// Without a toolkit, ATK's utility class answers for one: the bridge asks it for the
// application's object.
void stand_in_for_toolkit() {
    auto* util = ATK_UTIL_CLASS(g_type_class_ref(ATK_TYPE_UTIL));
    util->get_root = get_root;
    util->get_toolkit_name = toolkit_name;
    util->get_toolkit_version = toolkit_version;
}

using BridgeInit = int (*)(int*, char***);
using BridgeCleanup = void (*)();

}  // namespace

AtkMirror::AtkMirror(AccessibleCalculator& model) : model_(model), display_shown_(model.text(display_node)) {
    for (std::size_t node = 0; node < accessible_node_count; ++node) {
        objects_.push_back(make_accessible(model, node));
        if (node != application_node) atk_object_set_parent(objects_[node], objects_[accessible_tree()[node].parent]);
    }
    set_accessible_objects(objects_.data());
    root = objects_[application_node];
}

std::unique_ptr<AtkMirror> AtkMirror::start(AccessibleCalculator& model) {
    void* bridge = dlopen("libatk-bridge-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (bridge == nullptr) return nullptr;
    const auto init = reinterpret_cast<BridgeInit>(dlsym(bridge, "atk_bridge_adaptor_init"));
    const auto cleanup = reinterpret_cast<BridgeCleanup>(dlsym(bridge, "atk_bridge_adaptor_cleanup"));
    if (init == nullptr || cleanup == nullptr) return nullptr;
    stand_in_for_toolkit();
    std::unique_ptr<AtkMirror> mirror(new AtkMirror(model));
    if (init(nullptr, nullptr) != 0) return nullptr;
    mirror->cleanup_ = cleanup;
    return mirror;
}

AtkMirror::~AtkMirror() {
    if (cleanup_ != nullptr) cleanup_();
    root = nullptr;
    set_accessible_objects(nullptr);
    for (AtkObject* object : objects_) g_object_unref(object);
}

void AtkMirror::after_pass() {
    const AccessibleNotices notices = model_.take_notices();
    if (notices.display_changed) {
        AtkObject* display = objects_[display_node];
        const std::string text = model_.text(display_node);
        g_signal_emit_by_name(display, "text-remove::system", 0, static_cast<gint>(display_shown_.size()),
                              display_shown_.c_str());
        g_signal_emit_by_name(display, "text-insert::system", 0, static_cast<gint>(text.size()), text.c_str());
        atk_object_set_name(display, text.c_str());
        display_shown_ = text;
    }
    if (notices.paused_changed) {
        atk_object_set_name(objects_[frame_node], model_.name(frame_node).c_str());
        atk_object_notify_state_change(objects_[frame_node], ATK_STATE_INDETERMINATE, model_.paused());
    }
    if (notices.help_changed) {
        const bool open = model_.present(help_dialog_node);
        AtkObject* dialog = objects_[help_dialog_node];
        // Its place among the application's children: after the main window.
        const guint index = 1;
        g_signal_emit_by_name(root, open ? "children-changed::add" : "children-changed::remove", index, dialog);
        atk_object_notify_state_change(dialog, ATK_STATE_SHOWING, open);
    }
    if (!notices.announcement.empty()) {
        g_signal_emit_by_name(objects_[frame_node], "announcement", notices.announcement.c_str());
    }
}

}  // namespace vitrino::atk

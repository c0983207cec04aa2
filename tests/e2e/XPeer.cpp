// The other X clients the end-to-end cases need, each as small as it can be:
//   x_peer hung-owner      takes the clipboard and answers no request for it,
//                          as a hung program would; ends when it loses it
//   x_peer manager         a clipboard manager: owns CLIPBOARD_MANAGER, and
//                          when a program that ends asks it to (SAVE_TARGETS),
//                          copies every form of the clipboard, takes the
//                          clipboard and serves the copies
//   x_peer hung-manager    owns CLIPBOARD_MANAGER and never answers
//   x_peer close WINDOW    asks a window to close, as a window manager's close
//                          button does (WM_DELETE_WINDOW)
// Each prints one line when it is ready; the servers run until a signal.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t *connection = nullptr;
xcb_window_t window = XCB_WINDOW_NONE;

xcb_atom_t atom(std::string_view name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(name.size()), name.data()), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

void ready(const char *what)
{
    std::printf("%s\n", what);
    std::fflush(stdout);
}

xcb_generic_event_t *nextEvent(uint8_t type)
{
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        if ((event->response_type & 0x7F) == type)
            return event;
        std::free(event);
    }
    return nullptr;
}

// One form of a selection, as its owner gives it.
struct Form {
    xcb_atom_t type = XCB_ATOM_NONE;
    uint8_t format = 8;
    std::string bytes;
};

// Asks the owner of a selection for one target and reads the answer from our
// own window. Big answers (INCR) are not needed by the tests and fail.
bool fetch(xcb_atom_t selection, xcb_atom_t target, Form &form)
{
    const xcb_atom_t property = atom("X_PEER_DATA");
    xcb_convert_selection(connection, window, selection, target, property, XCB_CURRENT_TIME);
    xcb_flush(connection);
    const Reply<xcb_generic_event_t> event(nextEvent(XCB_SELECTION_NOTIFY), &std::free);
    if (!event || reinterpret_cast<xcb_selection_notify_event_t *>(event.get())->property == XCB_ATOM_NONE)
        return false;
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 24),
                               nullptr),
        &std::free);
    if (!reply || reply->type == atom("INCR"))
        return false;
    form.type = reply->type;
    form.format = reply->format;
    form.bytes.assign(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      std::size_t(xcb_get_property_value_length(reply.get())));
    return true;
}

void notify(const xcb_selection_request_event_t &request, xcb_atom_t property)
{
    xcb_selection_notify_event_t answer{};
    answer.response_type = XCB_SELECTION_NOTIFY;
    answer.time = request.time;
    answer.requestor = request.requestor;
    answer.selection = request.selection;
    answer.target = request.target;
    answer.property = property;
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&answer));
    xcb_flush(connection);
}

// A clipboard manager. Saved forms are served until the clipboard is lost
// to another program, then forgotten.
int manage(bool answers)
{
    const xcb_atom_t manager = atom("CLIPBOARD_MANAGER");
    const xcb_atom_t clipboard = atom("CLIPBOARD");
    const xcb_atom_t saveTargets = atom("SAVE_TARGETS");
    const xcb_atom_t targets = atom("TARGETS");
    xcb_set_selection_owner(connection, window, manager, XCB_CURRENT_TIME);
    xcb_flush(connection);
    ready(answers ? "managing" : "managing, hung");
    std::map<xcb_atom_t, Form> saved;
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        const Reply<xcb_generic_event_t> owned(event, &std::free);
        const uint8_t type = event->response_type & 0x7F;
        if (type == XCB_SELECTION_CLEAR
            && reinterpret_cast<xcb_selection_clear_event_t *>(event)->selection == clipboard) {
            saved.clear();
            continue;
        }
        if (type != XCB_SELECTION_REQUEST || !answers)
            continue;
        const auto &request = *reinterpret_cast<xcb_selection_request_event_t *>(event);
        const xcb_atom_t property = request.property != XCB_ATOM_NONE ? request.property : request.target;
        if (request.selection == manager && request.target == saveTargets) {
            // Every target the owner lists, but the ones that are questions
            // rather than content.
            Form list;
            saved.clear();
            if (fetch(clipboard, targets, list)) {
                const auto *atoms = reinterpret_cast<const xcb_atom_t *>(list.bytes.data());
                for (std::size_t i = 0; i < list.bytes.size() / sizeof(xcb_atom_t); ++i) {
                    if (atoms[i] == targets || atoms[i] == atom("MULTIPLE") || atoms[i] == atom("TIMESTAMP")
                        || atoms[i] == saveTargets)
                        continue;
                    Form form;
                    if (fetch(clipboard, atoms[i], form))
                        saved[atoms[i]] = form;
                }
            }
            xcb_set_selection_owner(connection, window, clipboard, XCB_CURRENT_TIME);
            std::printf("saved %zu forms\n", saved.size());
            std::fflush(stdout);
            notify(request, property);
        } else if (request.selection == clipboard && request.target == targets) {
            std::vector<xcb_atom_t> offered{targets};
            for (const auto &entry : saved)
                offered.push_back(entry.first);
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32,
                                uint32_t(offered.size()), offered.data());
            notify(request, property);
        } else if (const auto found = saved.find(request.target);
                   request.selection == clipboard && found != saved.end()) {
            const Form &form = found->second;
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property, form.type, form.format,
                                uint32_t(form.bytes.size() * 8 / form.format), form.bytes.data());
            notify(request, property);
        } else {
            notify(request, XCB_ATOM_NONE);
        }
    }
    return 0;
}

int hungOwner()
{
    xcb_set_selection_owner(connection, window, atom("CLIPBOARD"), XCB_CURRENT_TIME);
    xcb_flush(connection);
    ready("owning");
    const Reply<xcb_generic_event_t> lost(nextEvent(XCB_SELECTION_CLEAR), &std::free);
    return 0;
}

int close(const char *target)
{
    char *end = nullptr;
    const unsigned long id = std::strtoul(target, &end, 0);
    if (!end || *end || id == 0)
        return 2;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(id);
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // Checked, so that the server has taken the message before this ends.
    const Reply<xcb_generic_error_t> error(
        xcb_request_check(connection, xcb_send_event_checked(connection, 0, xcb_window_t(id), XCB_EVENT_MASK_NO_EVENT,
                                                             reinterpret_cast<const char *>(&message))),
        &std::free);
    if (error) {
        std::fprintf(stderr, "x_peer: the server refused the message (error %d)\n", int(error->error_code));
        return 1;
    }
    ready("asked to close");
    return 0;
}

}   // namespace

int main(int argc, char *argv[])
{
    const std::string_view mode = argc > 1 ? argv[1] : "";
    connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 1;
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    window = xcb_generate_id(connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    int status = 2;
    if (mode == "hung-owner")
        status = hungOwner();
    else if (mode == "manager" || mode == "hung-manager")
        status = manage(mode == "manager");
    else if (mode == "close" && argc == 3)
        status = close(argv[2]);
    else
        std::fprintf(stderr, "usage: x_peer hung-owner | manager | hung-manager | close WINDOW\n");
    xcb_disconnect(connection);
    return status;
}

// korvo-ibus: the engines "Thai by sound (Korvo)" and "Thai key map (Korvo)"
// served to ibus-daemon, which starts this program as the component file
// says. Each input context gets an engine object of its own, holding its
// ContextEngine; the word list, its frequencies and the user's history are
// the process's, read in the background the first time typing by sound is
// used, and the history is saved a few seconds after a word is taken and
// when the program ends.
#include "ContextEngine.h"
#include "KeySymbols.h"
#include "WordListLoad.h"

#include <glib-unix.h>
#include <ibus.h>

#include <algorithm>
#include <csignal>

#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using korvo::ibus::ContextEngine;
using korvo::ibus::Method;

constexpr const char *BySoundEngineName = "korvo-bysound";
constexpr const char *KeyMapEngineName = "korvo-keymap";
constexpr const char *RememberProperty = "remember-chosen-words";
constexpr const char *ForgetMenuProperty = "forget-chosen-words";
constexpr const char *ForgetProperty = "forget-chosen-words-now";
constexpr guint SaveDelaySeconds = 3;

struct EngineObject;

// What every input context of the process shares: the words typing by sound
// offers, the user's history, and whether it is remembered.
class SharedWords {
public:
    static SharedWords &instance()
    {
        static SharedWords words;
        return words;
    }

    void attach(EngineObject *engine);
    void detach(EngineObject *engine) { engines_.erase(engine); }
    // Starts the reading in the background unless it has started before.
    void start();
    bool remembering() const { return remembering_; }
    void setRemembering(bool remembering);
    // Saves a few seconds from now, when something taken is not saved yet.
    void saveSoon();
    void save();
    void forgetChoices();
    // A word taken in one context: the others rank it ahead too.
    void taken(EngineObject *by, std::string_view thai);

private:
    enum class State { NotRead, Reading, Read };
    // Runs on the main loop once the reading thread is done.
    static gboolean delivered(gpointer);
    static gboolean saveDue(gpointer);
    void give(EngineObject *engine) const;

    State state_ = State::NotRead;
    std::mutex mutex_;   // guards loaded_ between the reading thread and the main loop
    korvo::bysound::WordListLoad loaded_;
    std::shared_ptr<const korvo::bysound::Dictionary> words_;
    std::shared_ptr<const korvo::bysound::LanguageModel> model_;
    std::shared_ptr<korvo::bysound::ChoiceHistory> history_;
    std::set<EngineObject *> engines_;
    bool remembering_ = true;
    guint saveTimer_ = 0;
};

// The client of one input context, as ContextEngine sees it.
class IbusClientView final : public korvo::ibus::ClientView {
public:
    explicit IbusClientView(IBusEngine *engine) : engine_(engine) {}

    // Qt's own IBus plugin writes the preedit itself when its widget loses
    // the focus; a commit of the daemon's would then arrive after Qt moved
    // the focus, in the next widget. Every other client (GTK's module, XIM)
    // is asked to commit the preedit when the focus leaves or it resets.
    void setClient(const gchar *client)
    {
        clientWritesPreedit_ = client != nullptr && std::strcmp(client, "QIBusInputContext") == 0;
    }

    void commit(const std::string &text) override
    {
        ibus_engine_commit_text(engine_, ibus_text_new_from_string(text.c_str()));
        // The client's text as it will be once the client has it, until its
        // next report says what it is.
        surrounding_.insert(cursorByte(), text);
        surroundingCursor_ += glong(g_utf8_strlen(text.c_str(), -1));
    }
    void deleteBeforeCursor(int characters) override
    {
        ibus_engine_delete_surrounding_text(engine_, -characters, guint(characters));
        const glong from = std::max<glong>(0, surroundingCursor_ - characters);
        const std::size_t begin = byteAt(from);
        surrounding_.erase(begin, cursorByte() - begin);
        surroundingCursor_ = from;
    }
    // The client reports its text and cursor (after each change, once
    // asked to on enabling). The engine keeps its own copy: asking libibus
    // for its copy also asks the client over the bus to report again, a
    // message a key does not need.
    void setSurrounding(IBusText *text, guint cursor)
    {
        const gchar *all = text != nullptr ? ibus_text_get_text(text) : nullptr;
        if (all == nullptr || !g_utf8_validate(all, -1, nullptr)) {
            surrounding_.clear();
            surroundingCursor_ = 0;
            return;
        }
        surrounding_ = all;
        surroundingCursor_ = std::min<glong>(glong(cursor), g_utf8_strlen(all, -1));
    }
    // What was shown last, so that a key that changes nothing of it sends
    // nothing over the bus; forgotten when the focus comes back.
    void forgetShown() { shown_ = {}; }

    void showPreedit(const std::string &text) override
    {
        if (shown_.preedit == text)
            return;
        shown_.preedit = text;
        if (text.empty()) {
            ibus_engine_hide_preedit_text(engine_);
            return;
        }
        IBusText *preedit = ibus_text_new_from_string(text.c_str());
        const guint length = ibus_text_get_length(preedit);
        ibus_text_append_attribute(preedit, IBUS_ATTR_TYPE_UNDERLINE, IBUS_ATTR_UNDERLINE_SINGLE, 0, gint(length));
        // The client writes what is shown when the focus leaves or it
        // resets: a word composed is never lost.
        ibus_engine_update_preedit_text_with_mode(engine_, preedit, length, TRUE,
                                                  clientWritesPreedit_ ? IBUS_ENGINE_PREEDIT_CLEAR
                                                                       : IBUS_ENGINE_PREEDIT_COMMIT);
    }
    void showAuxiliary(const std::string &text) override
    {
        if (shown_.auxiliary == text)
            return;
        shown_.auxiliary = text;
        if (text.empty())
            ibus_engine_hide_auxiliary_text(engine_);
        else
            ibus_engine_update_auxiliary_text(engine_, ibus_text_new_from_string(text.c_str()), TRUE);
    }
    void showCandidates(const std::vector<std::string> &candidates, std::size_t chosen) override
    {
        if (shown_.candidates == candidates && shown_.chosen == chosen)
            return;
        shown_.candidates = candidates;
        shown_.chosen = chosen;
        if (candidates.empty()) {
            ibus_engine_hide_lookup_table(engine_);
            return;
        }
        IBusLookupTable *table = ibus_lookup_table_new(guint(korvo::bysound::MostCandidates), 0, TRUE, TRUE);
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            ibus_lookup_table_append_candidate(table, ibus_text_new_from_string(candidates[i].c_str()));
            const std::string label = std::to_string(i + 1);
            ibus_lookup_table_set_label(table, guint(i), ibus_text_new_from_string(label.c_str()));
        }
        ibus_lookup_table_set_cursor_pos(table, guint(chosen));
        ibus_engine_update_lookup_table(engine_, table, TRUE);
    }
    std::optional<std::string> textBeforeCursor(int most) override
    {
        if ((engine_->client_capabilities & IBUS_CAP_SURROUNDING_TEXT) == 0)
            return std::nullopt;
        // Only read, and only up to `most` characters before the cursor,
        // whatever the client sent.
        const std::size_t begin = byteAt(std::max<glong>(0, surroundingCursor_ - most));
        return surrounding_.substr(begin, cursorByte() - begin);
    }

private:
    struct Shown {
        std::optional<std::string> preedit;
        std::optional<std::string> auxiliary;
        std::optional<std::vector<std::string>> candidates;
        std::size_t chosen = 0;
    };

    // The byte at which the character `characters` of the client's text
    // begins (valid UTF-8, kept so by setSurrounding and the edits above).
    std::size_t byteAt(glong characters) const
    {
        const gchar *all = surrounding_.c_str();
        return std::size_t(g_utf8_offset_to_pointer(all, characters) - all);
    }
    std::size_t cursorByte() const { return byteAt(surroundingCursor_); }

    IBusEngine *engine_;
    bool clientWritesPreedit_ = false;
    Shown shown_;
    std::string surrounding_;       // the client's text, UTF-8
    glong surroundingCursor_ = 0;   // in characters
};

// NOLINTBEGIN(readability-identifier-naming): the GObject type's own names.
struct EngineObject {
    IBusEngine parent;
    IbusClientView *client;
    ContextEngine *context;
};
struct EngineObjectClass {
    IBusEngineClass parent;
};

GType engine_object_get_type();
G_DEFINE_TYPE(EngineObject, engine_object, IBUS_TYPE_ENGINE)
// NOLINTEND(readability-identifier-naming)

EngineObject *engineOf(IBusEngine *engine) { return reinterpret_cast<EngineObject *>(engine); }

void registerProperties(IBusEngine *engine)
{
    IBusPropList *properties = ibus_prop_list_new();
    const bool remembering = SharedWords::instance().remembering();
    ibus_prop_list_append(
        properties, ibus_property_new(RememberProperty, PROP_TYPE_TOGGLE,
                                      ibus_text_new_from_static_string("Remember chosen words"), nullptr, nullptr, TRUE,
                                      TRUE, remembering ? PROP_STATE_CHECKED : PROP_STATE_UNCHECKED, nullptr));
    // Forgetting asks first: the menu's one item is the answer.
    IBusPropList *confirm = ibus_prop_list_new();
    ibus_prop_list_append(confirm, ibus_property_new(ForgetProperty, PROP_TYPE_NORMAL,
                                                     ibus_text_new_from_static_string("Forget every chosen word"),
                                                     nullptr, nullptr, TRUE, TRUE, PROP_STATE_UNCHECKED, nullptr));
    ibus_prop_list_append(properties, ibus_property_new(ForgetMenuProperty, PROP_TYPE_MENU,
                                                        ibus_text_new_from_static_string("Forget chosen words\u2026"),
                                                        nullptr, nullptr, TRUE, TRUE, PROP_STATE_UNCHECKED, confirm));
    ibus_engine_register_properties(engine, properties);
}

void engineConstructed(GObject *object)
{
    G_OBJECT_CLASS(engine_object_parent_class)->constructed(object);
    EngineObject *self = engineOf(IBUS_ENGINE(object));
    const gchar *name = ibus_engine_get_name(IBUS_ENGINE(object));
    const Method method
        = name != nullptr && std::strcmp(name, KeyMapEngineName) == 0 ? Method::KeyMap : Method::BySound;
    self->client = new IbusClientView(IBUS_ENGINE(object));
    self->context = new ContextEngine(method, *self->client);
    SharedWords::instance().attach(self);
    // A word taken in one client ranks ahead in every other one at once.
    self->context->onWordTaken([self](std::string_view thai) { SharedWords::instance().taken(self, thai); });
    // Made when the method is chosen: its words are read from now on.
    if (method == Method::BySound)
        SharedWords::instance().start();
}

void engineDestroy(IBusObject *object)
{
    EngineObject *self = engineOf(IBUS_ENGINE(object));
    if (self->context != nullptr) {
        SharedWords::instance().detach(self);
        delete self->context;
        delete self->client;
        self->context = nullptr;
        self->client = nullptr;
    }
    IBUS_OBJECT_CLASS(engine_object_parent_class)->destroy(object);
}

// After every step: a word taken is saved soon.
void stepped() { SharedWords::instance().saveSoon(); }

gboolean engineProcessKey(IBusEngine *engine, guint symbol, guint /*keycode*/, guint modifiers)
{
    const bool taken = engineOf(engine)->context->processKey(symbol, modifiers);
    stepped();
    return taken ? TRUE : FALSE;
}

void enginePendingWrittenByClient(IBusEngine *engine)
{
    engineOf(engine)->context->pendingWrittenByClient();
    stepped();
}

// The client's name comes with each focus (the engine is made with
// has-focus-id).
void engineFocusIn(IBusEngine *engine, const gchar * /*path*/, const gchar *client)
{
    engineOf(engine)->client->setClient(client);
    // Asks this client to report its text from now on.
    ibus_engine_get_surrounding_text(engine, nullptr, nullptr, nullptr);
    engineOf(engine)->client->forgetShown();
    if (engineOf(engine)->context->method() == Method::BySound)
        registerProperties(engine);
    engineOf(engine)->context->refresh();
}

void engineEnable(IBusEngine *engine)
{
    // Asks the client to report its text from now on.
    ibus_engine_get_surrounding_text(engine, nullptr, nullptr, nullptr);
    if (engineOf(engine)->context->method() == Method::BySound)
        SharedWords::instance().start();
}

void engineFocusOut(IBusEngine *engine, const gchar * /*path*/) { enginePendingWrittenByClient(engine); }

void engineSetSurroundingText(IBusEngine *engine, IBusText *text, guint cursor, guint anchor)
{
    IBUS_ENGINE_CLASS(engine_object_parent_class)->set_surrounding_text(engine, text, cursor, anchor);
    engineOf(engine)->client->setSurrounding(text, cursor);
}

void engineCandidateClicked(IBusEngine *engine, guint index, guint /*button*/, guint /*modifiers*/)
{
    engineOf(engine)->context->takeCandidate(index);
    stepped();
}

void engineStepChoice(IBusEngine *engine, guint symbol) { engineOf(engine)->context->processKey(symbol, 0); }
void engineCursorUp(IBusEngine *engine) { engineStepChoice(engine, korvo::ibus::keysym::Up); }
void engineCursorDown(IBusEngine *engine) { engineStepChoice(engine, korvo::ibus::keysym::Down); }
void enginePageUp(IBusEngine *engine) { engineStepChoice(engine, korvo::ibus::keysym::PageUp); }
void enginePageDown(IBusEngine *engine) { engineStepChoice(engine, korvo::ibus::keysym::PageDown); }

void enginePropertyActivate(IBusEngine *engine, const gchar *name, guint state)
{
    if (std::strcmp(name, RememberProperty) == 0) {
        SharedWords::instance().setRemembering(state == PROP_STATE_CHECKED);
        registerProperties(engine);
    } else if (std::strcmp(name, ForgetProperty) == 0) {
        SharedWords::instance().forgetChoices();
    }
}

// NOLINTBEGIN(readability-identifier-naming): the GObject type's own names.
void engine_object_init(EngineObject *self)
{
    self->client = nullptr;
    self->context = nullptr;
}

void engine_object_class_init(EngineObjectClass *type)
{
    G_OBJECT_CLASS(type)->constructed = engineConstructed;
    IBUS_OBJECT_CLASS(type)->destroy = engineDestroy;
    IBusEngineClass *engine = IBUS_ENGINE_CLASS(type);
    engine->process_key_event = engineProcessKey;
    engine->focus_in_id = engineFocusIn;
    engine->focus_out_id = engineFocusOut;
    engine->reset = enginePendingWrittenByClient;
    engine->disable = enginePendingWrittenByClient;
    engine->enable = engineEnable;
    engine->set_surrounding_text = engineSetSurroundingText;
    engine->candidate_clicked = engineCandidateClicked;
    engine->cursor_up = engineCursorUp;
    engine->cursor_down = engineCursorDown;
    engine->page_up = enginePageUp;
    engine->page_down = enginePageDown;
    engine->property_activate = enginePropertyActivate;
}
// NOLINTEND(readability-identifier-naming)

void SharedWords::attach(EngineObject *engine)
{
    engines_.insert(engine);
    if (state_ == State::Read)
        give(engine);
}

void SharedWords::give(EngineObject *engine) const { engine->context->setWords(words_, model_, history_); }

void SharedWords::start()
{
    if (state_ != State::NotRead)
        return;
    state_ = State::Reading;
    try {
        // Detached: the end of the program never waits for it.
        std::thread([this] {
            korvo::bysound::WordListLoad load = korvo::bysound::loadWordList(
                korvo::bysound::SystemDictionaryPath, korvo::bysound::ChoiceHistory::defaultPath());
            {
                const std::lock_guard lock(mutex_);
                loaded_ = std::move(load);
            }
            g_idle_add(delivered, nullptr);
        }).detach();
    } catch (const std::exception &) {   // no thread could be started: syllable spellings only
        state_ = State::Read;
    }
}

gboolean SharedWords::delivered(gpointer)
{
    SharedWords &self = instance();
    {
        const std::lock_guard lock(self.mutex_);
        self.words_ = self.loaded_.read.words;
        self.model_ = self.loaded_.model;
        self.history_ = self.loaded_.history;
        if (!self.words_)
            std::fprintf(
                stderr, "korvo-ibus: %s: spelt by syllables only\n",
                korvo::bysound::describeMissingWords(korvo::bysound::SystemDictionaryPath, self.loaded_.read.status)
                    .c_str());
        if (!self.loaded_.historyNotice.empty())
            std::fprintf(stderr, "korvo-ibus: %s\n", self.loaded_.historyNotice.c_str());
        self.loaded_ = {};
    }
    self.state_ = State::Read;
    for (EngineObject *engine : self.engines_)
        self.give(engine);
    return G_SOURCE_REMOVE;
}

void SharedWords::setRemembering(bool remembering)
{
    remembering_ = remembering;
    if (remembering)
        saveSoon();
}

void SharedWords::saveSoon()
{
    if (remembering_ && history_ && history_->unsaved() && saveTimer_ == 0)
        saveTimer_ = g_timeout_add_seconds(SaveDelaySeconds, saveDue, nullptr);
}

gboolean SharedWords::saveDue(gpointer)
{
    instance().saveTimer_ = 0;
    instance().save();
    return G_SOURCE_REMOVE;
}

void SharedWords::save()
{
    if (saveTimer_ != 0) {
        g_source_remove(saveTimer_);
        saveTimer_ = 0;
    }
    if (!remembering_ || !history_ || !history_->unsaved())
        return;
    const korvo::bysound::HistorySave saved = history_->save();
    if (!saved.message.empty())
        std::fprintf(stderr, "korvo-ibus: %s\n", saved.message.c_str());
}

void SharedWords::taken(EngineObject *by, std::string_view thai)
{
    for (EngineObject *engine : engines_)
        if (engine != by)
            engine->context->tookElsewhere(thai);
}

void SharedWords::forgetChoices()
{
    // The history is shared: each context forgets it, and what its own
    // search was told.
    for (EngineObject *engine : engines_)
        engine->context->forgetChoices();
    if (history_)
        history_->forget();
    save();
}

GMainLoop *mainLoop = nullptr;
IBusBus *bus = nullptr;

// An engine for an input context, made with has-focus-id, so that each
// focus tells the client's name.
IBusEngine *createEngine(IBusFactory *, const gchar *name, gpointer)
{
    static guint made = 0;
    gchar *path = g_strdup_printf("/org/freedesktop/IBus/Engine/Korvo/%u", ++made);
    GObject *engine = G_OBJECT(g_object_new(engine_object_get_type(), "engine-name", name, "object-path", path,
                                            "connection", ibus_bus_get_connection(bus), "has-focus-id", TRUE, nullptr));
    g_free(path);
    return IBUS_ENGINE(engine);
}

void busDisconnected(IBusBus *, gpointer) { g_main_loop_quit(mainLoop); }

gboolean quitOnSignal(gpointer)
{
    g_main_loop_quit(mainLoop);
    return G_SOURCE_CONTINUE;
}

}   // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("Usage: korvo-ibus [--ibus]\n"
                        "The IBus engines \"Thai by sound (Korvo)\" and \"Thai key map (Korvo)\";\n"
                        "ibus-daemon starts it (--ibus) as the component file korvo.xml says.\n");
            return 0;
        }
        if (std::strcmp(argv[i], "--ibus") != 0) {
            std::fprintf(stderr, "korvo-ibus: unknown option %s (see --help)\n", argv[i]);
            return 2;
        }
    }
    ibus_init();
    bus = ibus_bus_new();
    if (!ibus_bus_is_connected(bus)) {
        std::fprintf(stderr, "korvo-ibus: cannot connect to ibus-daemon\n");
        return 1;
    }
    mainLoop = g_main_loop_new(nullptr, FALSE);
    g_signal_connect(bus, "disconnected", G_CALLBACK(busDisconnected), nullptr);
    g_unix_signal_add(SIGTERM, quitOnSignal, nullptr);
    g_unix_signal_add(SIGINT, quitOnSignal, nullptr);
    g_unix_signal_add(SIGHUP, quitOnSignal, nullptr);

    IBusFactory *factory = ibus_factory_new(ibus_bus_get_connection(bus));
    g_signal_connect(factory, "create-engine", G_CALLBACK(createEngine), nullptr);
    ibus_factory_add_engine(factory, BySoundEngineName, engine_object_get_type());
    ibus_factory_add_engine(factory, KeyMapEngineName, engine_object_get_type());
    if (ibus_bus_request_name(bus, "org.freedesktop.IBus.Korvo", 0) == 0) {
        std::fprintf(stderr, "korvo-ibus: cannot take the bus name org.freedesktop.IBus.Korvo\n");
        return 1;
    }
    g_main_loop_run(mainLoop);
    // What was taken since the last save is kept.
    SharedWords::instance().save();
    g_object_unref(factory);
    g_object_unref(bus);
    g_main_loop_unref(mainLoop);
    return 0;
}

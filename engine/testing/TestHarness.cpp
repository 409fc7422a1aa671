/*
 * Runs one App under a test's control: finds objects by path, acts on them, steps frames and reads
 * results back. Acts on a path look it up with need() and report problems through fail(), while
 * the readers use plain find() and fall back to a default without touching last_error(). click(),
 * type(), select() and send() call the object at once and step no frame, so the test must step if
 * it waits for frame work. tap(), drag() and press_back() feed the App's input and step frames
 * themselves.
 */
#include "engine/testing/TestHarness.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/DataResources.h"
#include "engine/Input.h"
#include "engine/MainLoop.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRaycaster.h"

namespace engine::testing {
namespace {

// tap() and drag() share this one touch, so each lifts it before returning.
constexpr int kTouchId = 0;

// Indents two spaces per level, so a grandchild of a root gets four. Objects already marked
// destroyed are left out together with their children.
void dump(const GameObject& o, int depth, std::string& out)
{
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += o.active_self() ? "" : "-";
    out += o.name();
    if (auto* t = o.get<Text>())
        out += " \"" + t->text() + "\"";
    out += "\n";
    for (GameObject* ch : o.children())
        if (ch && !ch->destroyed())
            dump(*ch, depth + 1, out);
}

} // namespace

TestHarness::TestHarness(AppConfig config, std::filesystem::path content_dir)
{
    // The content folder is switched before the App is constructed, so that the App sees the new
    // one from its start. The old folder is kept for the destructor.
    if (!content_dir.empty()) {
        m_oldContent = engine::content_dir();
        set_content_dir(content_dir);
        m_contentSet = true;
    }
    m_app = std::make_unique<App>(std::move(config));
    // Tests read what was played and triggered; the game itself keeps nothing.
    m_app->audio().set_recording(true);
    m_app->service<AnimatorSystem>().set_recording(true);
}

TestHarness::~TestHarness()
{
    // The App goes first, while its content folder is still set; only then is the old folder put
    // back.
    m_app.reset();
    if (m_contentSet)
        set_content_dir(m_oldContent);
}

// Returns false so that callers can write "return fail(...)". A later success does not clear the
// message, so last_error() means something only right after an act has failed.
bool TestHarness::fail(std::string message)
{
    m_error = std::move(message);
    return false;
}

GameObject* TestHarness::find(std::string_view path) const { return m_app->world().find_path(path); }

// Like find(), but a miss records the path and the whole tree, which shows a misspelt or moved
// name at once.
GameObject* TestHarness::need(std::string_view path)
{
    GameObject* o = find(path);
    if (!o)
        fail("no object at \"" + std::string(path) + "\" in\n" + dump_tree());
    return o;
}

std::string TestHarness::dump_tree() const
{
    std::string out;
    for (GameObject* r : m_app->world().roots())
        if (r && !r->destroyed())
            dump(*r, 0, out);
    return out;
}

// --- set-up

void TestHarness::build(const std::function<void()>& builder)
{
    World& w = m_app->world();
    w.begin_build();
    try {
        builder();
    } catch (...) {
        // Ends the build on the failing path too, so begin and end stay paired, and the exception
        // still reaches the test.
        w.end_build();
        throw;
    }
    w.end_build();
}

bool TestHarness::load_scene(std::string_view name)
{
    // load() only requests the scene; the step below lets the App act on it. A refused name
    // returns before any frame runs.
    if (!m_app->scenes().load(name))
        return fail("no scene \"" + std::string(name) + "\"");
    step();
    return true;
}

// --- stepping

void TestHarness::step(double dt) { m_app->step(dt); }

void TestHarness::advance(double seconds, int fps) { m_app->advance(seconds, fps); }

bool TestHarness::run_until(const std::function<bool()>& pred, int max_frames)
{
    // The condition is tested before the quit check, so one that came true in the frame that quit
    // the app still counts.
    for (int i = 0; i < max_frames; ++i) {
        if (pred())
            return true;
        if (!m_app->running())
            return fail("the app quit before the condition held");
        step();
    }
    // Looks once more at the effect of the last step: with max_frames 3 there are 3 steps and up
    // to 4 checks, and with 0 there is one check and no step.
    if (pred())
        return true;
    return fail("condition not met after " + std::to_string(max_frames) + " frames");
}

bool TestHarness::run_until_idle(int max_frames)
{
    return run_until([] { return main_loop().empty(); }, max_frames);
}

void TestHarness::set_time_scale(float scale) { m_app->time().set_time_scale(scale); }

// --- acting

bool TestHarness::click(std::string_view path)
{
    GameObject* o = need(path);
    if (!o)
        return false;
    if (!o->active_in_hierarchy())
        return fail("\"" + std::string(path) + "\" is not active");
    // Takes the first live component that handles pointers, in component order; later handlers on
    // the same object get nothing.
    Component* handler = nullptr;
    for (size_t i = 0; i < o->component_count() && !handler; ++i) {
        Component* c = o->component(i);
        if (c && !c->destroyed() && dynamic_cast<PointerHandler*>(c))
            handler = c;
    }
    if (!handler)
        return fail("\"" + std::string(path) + "\" has nothing to click");
    // A Selectable has its own rule for accepting input; other handlers need only be active and
    // enabled.
    if (auto* s = dynamic_cast<Selectable*>(handler)) {
        if (!s->can_interact())
            return fail("\"" + std::string(path) + "\" cannot be clicked (disabled or not interactable)");
    } else if (!handler->is_active_and_enabled()) {
        return fail("\"" + std::string(path) + "\" is disabled");
    }
    // A callback may destroy the handler, so the Ref is tested before each further call; h would
    // dangle otherwise. A handler that goes away half-way still counts as clicked.
    Ref<Component> keep(handler);
    Vec2 at = RectLayout::screen_rect(*o).centre();
    PointerEvent ev{kTouchId, at};
    auto* h = dynamic_cast<PointerHandler*>(handler);
    h->on_pointer_down(ev);
    if (keep)
        h->on_pointer_up(ev);
    if (keep)
        h->on_pointer_click(ev);
    return true;
}

bool TestHarness::tap(Vec2 point)
{
    // The target is looked up before the touch, because the press itself may change what lies
    // under the point. Both frames run even when there is no target, and only then is the failure
    // reported.
    Graphic* top = UIRaycaster::raycast(point);
    Component* target = top ? UIRaycaster::handler_for<PointerHandler>(&top->game_object()) : nullptr;
    m_app->input().touch_down(kTouchId, point);
    step();
    m_app->input().touch_up(kTouchId);
    step();
    if (!target)
        return fail("nothing takes a press at (" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")");
    return true;
}

bool TestHarness::tap(std::string_view path)
{
    GameObject* o = need(path);
    if (!o)
        return false;
    // Whatever lies on top at the centre takes the touch, so true does not prove that it was this
    // object.
    return tap(RectLayout::screen_rect(*o).centre());
}

void TestHarness::drag(Vec2 from, Vec2 to, int frames)
{
    Input& in = m_app->input();
    in.touch_down(kTouchId, from);
    step();
    frames = frames < 1 ? 1 : frames;
    // Starts at 1 because the press already sits at `from`: 0 to 100 in 4 frames moves to 25, 50,
    // 75 and 100. With the press and the release that makes 6 steps.
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        in.touch_move(kTouchId, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        step();
    }
    in.touch_up(kTouchId);
    step();
}

bool TestHarness::set_toggle(std::string_view path, bool on)
{
    GameObject* o = need(path);
    if (!o)
        return false;
    auto* t = o->get<Toggle>();
    if (!t)
        return fail("\"" + std::string(path) + "\" has no toggle");
    // A toggle already in the wanted state is left alone, so no click happens and nothing that
    // hangs on one runs.
    if (t->is_on() == on)
        return true;
    if (!t->click())
        return fail("\"" + std::string(path) + "\" cannot be clicked (disabled or not interactable)");
    // An accepted click need not leave the wanted state, so the result is read back.
    if (t->is_on() != on)
        return fail("\"" + std::string(path) + "\" did not turn " + (on ? "on" : "off"));
    return true;
}

bool TestHarness::type(std::string_view path, std::string_view text)
{
    GameObject* o = need(path);
    if (!o)
        return false;
    auto* f = o->get<InputField>();
    if (!f)
        return fail("\"" + std::string(path) + "\" has no input field");
    if (!f->can_interact())
        return fail("\"" + std::string(path) + "\" cannot take text");
    Ref<InputField> keep(f);
    f->focus();
    f->type_text(text);
    // Typing may destroy the field or end the edit by itself; end_edit() is called only if the
    // field still exists and has the focus.
    if (auto* still = keep.get(); still && still->focused())
        still->end_edit();
    return true;
}

bool TestHarness::select(std::string_view path, int index)
{
    GameObject* o = need(path);
    if (!o)
        return false;
    auto* d = o->get<Dropdown>();
    if (!d)
        return fail("\"" + std::string(path) + "\" has no dropdown");
    if (!d->select(index))
        return fail("\"" + std::string(path) + "\" cannot be changed");
    return true;
}

void TestHarness::press_back(int frames)
{
    m_app->input().set_back_held(true);
    for (int i = 0; i < (frames < 1 ? 1 : frames); ++i)
        step();
    // No step follows the release, so the App first sees the key up in the next frame the test
    // steps.
    m_app->input().set_back_held(false);
}

bool TestHarness::scroll_table(std::string_view path, float offset)
{
    GameObject* o = need(path);
    if (!o)
        return false;
    auto* t = o->get<TableView>();
    if (!t)
        return fail("\"" + std::string(path) + "\" has no table view");
    // Takes effect without a frame; step afterwards if the test depends on per-frame work.
    t->set_scroll_offset(offset);
    return true;
}

bool TestHarness::send(std::string_view path, std::string_view method, const Value& arg)
{
    GameObject* o = need(path);
    if (!o)
        return false;
    if (!o->send(method, arg))
        return fail("nothing on \"" + std::string(path) + "\" declares \"" + std::string(method) + "\"");
    return true;
}

// --- reading

std::string TestHarness::text(std::string_view path) const
{
    // An empty result can mean an empty label, a missing object or one without a Text; use find()
    // to tell them apart.
    auto* t = get<Text>(path);
    return t ? t->text() : std::string();
}

std::string TestHarness::stripped_text(std::string_view path) const
{
    auto* t = get<Text>(path);
    return t ? t->stripped_text() : std::string();
}

std::optional<Color> TestHarness::color(std::string_view path) const
{
    GameObject* o = find(path);
    if (!o)
        return std::nullopt;
    // Looks for Colored instead of one concrete control, so whichever component provides that type
    // answers.
    if (auto* c = o->get<Colored>())
        return c->color();
    return std::nullopt;
}

bool TestHarness::active(std::string_view path) const
{
    GameObject* o = find(path);
    return o && o->active_in_hierarchy();
}

bool TestHarness::active_self(std::string_view path) const
{
    GameObject* o = find(path);
    return o && o->active_self();
}

bool TestHarness::interactable(std::string_view path) const
{
    // Reads interactable(), not the can_interact() that click() checks, so true here does not
    // promise that a click is accepted.
    auto* s = get<Selectable>(path);
    return s && s->interactable();
}

bool TestHarness::is_on(std::string_view path) const
{
    auto* t = get<Toggle>(path);
    return t && t->is_on();
}

float TestHarness::slider_value(std::string_view path) const
{
    auto* s = get<Slider>(path);
    return s ? s->value() : 0.0f;
}

float TestHarness::fill(std::string_view path) const
{
    auto* i = get<Image>(path);
    return i ? i->fill_amount() : 0.0f;
}

std::string TestHarness::sprite(std::string_view path) const
{
    auto* i = get<Image>(path);
    return i ? i->sprite() : std::string();
}

Rect TestHarness::screen_rect(std::string_view path) const
{
    GameObject* o = find(path);
    return o ? RectLayout::screen_rect(*o) : Rect{};
}

std::vector<int> TestHarness::visible_rows(std::string_view path) const
{
    auto* t = get<TableView>(path);
    return t ? t->visible_rows() : std::vector<int>{};
}

GameObject* TestHarness::cell(std::string_view path, int row) const
{
    auto* t = get<TableView>(path);
    // Null covers a missing path, an object without a table view and a row for which the table has
    // no cell.
    TableCell* c = t ? t->cell_at(row) : nullptr;
    return c ? &c->game_object() : nullptr;
}

size_t TestHarness::tween_count(std::string_view path) const
{
    GameObject* o = find(path);
    return o ? tween::count(*o) : 0;
}

std::string TestHarness::skeleton_animation(std::string_view path) const
{
    auto* s = get<SkeletonAnimation>(path);
    return s ? s->current_name() : std::string();
}

size_t TestHarness::task_count(std::string_view path) const
{
    GameObject* o = find(path);
    if (!o)
        return 0;
    // Adds up the tasks of this object's live components; children are not counted. Two components
    // with 2 and 1 tasks give 3.
    size_t n = 0;
    for (size_t i = 0; i < o->component_count(); ++i)
        if (Component* c = o->component(i); c && !c->destroyed())
            n += c->task_count();
    return n;
}

// --- recorded

const std::vector<std::string>& TestHarness::opened_urls() const { return m_app->application().opened_urls(); }
bool TestHarness::quit_requested() const { return m_app->application().quit_requested(); }
bool TestHarness::keep_awake() const { return m_app->application().keep_awake(); }
// This list and triggers() have content to show because the constructor turned recording on.
const std::vector<AudioRecord>& TestHarness::audio() const { return m_app->audio().records(); }
const std::vector<TriggerRecord>& TestHarness::triggers() const { return m_app->service<AnimatorSystem>().records(); }
std::vector<LogLine> TestHarness::log_lines() const { return m_app->log().lines(); }
bool TestHarness::log_contains(std::string_view fragment) const { return m_app->log().contains(fragment); }
// The same test that run_until_idle() waits for, without stepping.
bool TestHarness::queue_idle() const { return main_loop().empty(); }

} // namespace engine::testing

/*
 * Builds the engine for one process or test, runs its frames phase by phase and tears it down. The
 * constructor registers the live App in g_current before it makes the subsystems, and app() hands
 * out that pointer. step() drives the subsystems in a fixed order and follows the built-in work of
 * a phase with the callbacks add_system() stored for it. Clock, random streams and posted-work
 * queue are shared by the process, so they are reset on construction and again on destruction.
 */
#include "engine/App.h"

#include "engine/FileUtil.h"

#include <cmath>
#include <stdexcept>
#include <system_error>

#include <spdlog/spdlog.h>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/LogCapture.h"
#include "engine/MainLoop.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/ResourceRegistry.h"
#include "engine/SceneManager.h"
#include "engine/TaskScheduler.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {
namespace {

App* g_current = nullptr;
// Outlives each App: the first World in a process gets 1, the next one 2.
uint32_t g_lastWorld = 0;

constexpr uint64_t kPresentationSalt = 0x2545f4914f6cdd1dULL;

void reset_shared_state(uint64_t seed)
{
    clock() = Clock();
    rng().Seed(seed);
    rng().clear_script();
    // The salt is not zero, so the two streams never start from the same seed.
    presentation_rng().Seed(seed ^ kPresentationSalt);
    presentation_rng().clear_script();
    main_loop().clear();
}

} // namespace

App* App::current() { return g_current; }

App& app()
{
    if (!g_current)
        throw std::logic_error("no engine::App is running");
    return *g_current;
}

App::App(AppConfig config) : m_config(std::move(config))
{
    if (g_current)
        throw std::logic_error("only one engine::App at a time");
    g_current = this;
    reset_shared_state(m_config.seed);
    // A start_utc of 0 or less takes the clock's own reading, read before restart_manual() changes
    // it.
    if (m_config.manual_clock)
        clock().restart_manual(m_config.start_utc > 0.0 ? m_config.start_utc : clock().utc_now());
    m_log = std::make_unique<LogCapture>();
    m_world = std::make_unique<World>(++g_lastWorld);
    m_time = std::make_unique<Time>();
    m_tasks = std::make_unique<TaskScheduler>();
    m_scenes = std::make_unique<SceneManager>();
    m_resources = std::make_unique<ResourceRegistry>();
    m_input = std::make_unique<Input>();
    m_audio = std::make_unique<Audio>();
    if (!m_config.data_folder.empty()) {
        // A folder that cannot be used shows later, when a write fails;
        // zugame checks it before it starts.
        if (auto problem = prepare_data_folder(m_config.data_folder))
            spdlog::warn("{}", *problem);
        m_prefs = std::make_unique<Preferences>(m_config.data_folder / "prefs.json");
    } else {
        m_prefs = std::make_unique<Preferences>();
    }
    m_application = std::make_unique<Application>(m_config);
}

App::~App()
{
    // Objects go first, while services, subsystems and g_current still exist for their hooks to
    // use.
    m_world->destroy_all();
    m_tasks->clear();
    // If T's constructor calls service<U>(), U is listed first, so this reverse walk destroys T
    // before U.
    for (auto it = m_serviceOrder.rbegin(); it != m_serviceOrder.rend(); ++it)
        m_services.erase(*it);
    m_systems.clear();
    // Left to member order, the World would go after the subsystems declared below it; here they
    // are still alive.
    m_world.reset();
    reset_shared_state(AppConfig{}.seed);
    g_current = nullptr;
}

int App::add_system(Phase phase, std::function<void()> fn)
{
    int id = m_nextSystem++;
    m_systems.push_back({id, phase, std::move(fn)});
    return id;
}

void App::remove_system(int id)
{
    std::erase_if(m_systems, [id](const System& s) { return s.id == id; });
}

void App::run_systems(Phase phase)
{
    // Needed for phases that step() gives no work of their own, such as Skeletal and Tweens.
    m_phase = phase;
    if (m_systems.empty())
        return;
    // Callbacks run from a copy, so they may add or remove systems without upsetting the loop. One
    // added now waits for the next run of its phase; one removed now still runs this time.
    std::vector<System> snapshot;
    for (auto& s : m_systems)
        if (s.phase == phase)
            snapshot.push_back(s);
    for (auto& s : snapshot) {
        try {
            s.fn();
        } catch (const std::exception& e) {
            spdlog::error("frame system threw: {}", e.what());
        }
    }
}

void App::step(double unscaled_dt)
{
    if (!m_running)
        return;
    // NaN, infinite and negative steps become 0: the frame still runs, but no time passes.
    if (!std::isfinite(unscaled_dt) || unscaled_dt < 0.0)
        unscaled_dt = 0.0;

    m_phase = Phase::Begin;
    m_time->begin_frame(unscaled_dt);
    if (m_config.manual_clock)
        clock().advance(unscaled_dt);
    m_log->set_frame(m_time->frame_count());
    m_audio->advance(unscaled_dt);
    run_systems(Phase::Begin);

    m_phase = Phase::SceneSwitch;
    m_scenes->apply_pending(*m_world);
    run_systems(Phase::SceneSwitch);

    m_phase = Phase::MainLoop;
    main_loop().drain();
    run_systems(Phase::MainLoop);

    m_phase = Phase::StartPass;
    m_world->run_start_pass();
    run_systems(Phase::StartPass);

    m_phase = Phase::Input;
    m_input->sample();
    run_systems(Phase::Input);

    m_phase = Phase::Update;
    m_world->run_update_pass();
    run_systems(Phase::Update);

    run_systems(Phase::Skeletal);
    run_systems(Phase::Animators);

    m_phase = Phase::Tasks;
    m_tasks->run(m_time->frame_count(), m_time->delta_time(), m_time->unscaled_delta_time());
    run_systems(Phase::Tasks);

    run_systems(Phase::Tweens);

    m_phase = Phase::End;
    // Comes before the End systems, so in the frame of a quit they still run, with running()
    // already false.
    end_frame();
    run_systems(Phase::End);
}

void App::end_frame()
{
    m_world->flush_destroyed();
    if (m_application->quit_requested()) {
        // Quit hooks may destroy objects and write preferences, hence the second flush_destroyed()
        // and the store flush after them. Posted work is dropped because no later frame would
        // drain it.
        m_world->broadcast_quit();
        m_world->flush_destroyed();
        m_prefs->flush();
        main_loop().clear();
        m_running = false;
    }
}

void App::advance(double seconds, int fps)
{
    // Written as a negated test so that NaN is refused too.
    if (fps <= 0 || !(seconds > 0.0))
        return;
    // At 60 fps, 0.5 s gives 30 frames, 0.01 s (0.6) gives one and 0.008 s (0.48) gives none.
    auto frames = static_cast<long long>(std::llround(seconds * fps));
    for (long long i = 0; i < frames && m_running; ++i)
        step(1.0 / fps);
}

void App::pause(bool paused)
{
    m_world->broadcast_pause(paused);
    // Flushed after the broadcast so that what the pause hooks wrote is included; resuming does
    // not flush.
    if (paused)
        m_prefs->flush();
}

} // namespace engine

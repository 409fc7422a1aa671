#pragma once
// engine::App: the engine of one process or one test. It owns the object
// world, time, tasks, scenes, resources, input, audio, preferences and the
// application services, and runs frames:
//
//   1 Begin        frame count + 1, delta_time = dt * time scale, clocks advance
//   2 SceneSwitch  a load requested earlier takes effect
//   3 MainLoop     posted work (engine::post) drained
//   4 StartPass    pending components start, creation order
//   5 Input        touches, back key, text sampled; UI events (systems)
//   6 Update       update(), creation order
//   7 Skeletal     (systems)
//   8 Animators    (systems)
//   9 Tasks        tasks and delayed calls
//  10 Tweens       (systems)
//  11 End          deferred destruction; a requested quit takes effect
//
// Extensions (UI events, animation, tweens) hook in with add_system(phase, fn)
// and keep their per-App state in service<T>(). Tear-down destroys every
// object with its hooks and resets the shared clock, random streams and queue,
// so tests don't leak into each other; handles from an old App read empty.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class World;
class Time;
class TaskScheduler;
class SceneManager;
class ResourceRegistry;
class Input;
class Audio;
class Preferences;
class Application;
class LogCapture;

enum class Phase { Begin = 1, SceneSwitch, MainLoop, StartPass, Input, Update, Skeletal, Animators, Tasks, Tweens, End };

struct AppConfig {
    // Preferences and device id live here; empty keeps both in memory (tests).
    std::filesystem::path data_folder;
    int screen_width = 1080;
    int screen_height = 1920;
    // Three numeric parts.
    std::string version = "0.1.0";
    std::string language = "English";
    std::string model = "Desktop";
    // Empty: generated once and stored in the data folder.
    std::string device_id;
    // UTC at which the run starts; 0 = the real time now.
    double start_utc = 0.0;
    // Headless: clocks move only with frames. The window turns it off.
    bool manual_clock = true;
    uint64_t seed = 0x853c49e6748fea9bULL;
};

class App {
public:
    explicit App(AppConfig config = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The live App, or null.
    static App* current();

    // One frame of `unscaled_dt` seconds.
    void step(double unscaled_dt);
    // round(seconds * fps) frames of 1/fps.
    void advance(double seconds, int fps = 60);
    // False once a quit has taken effect.
    bool running() const { return m_running; }
    Phase phase() const { return m_phase; }

    // Application pause (true) and resume (false): the pause hooks run, then
    // the preference store is flushed.
    void pause(bool paused);

    World& world() { return *m_world; }
    Time& time() { return *m_time; }
    TaskScheduler& tasks() { return *m_tasks; }
    SceneManager& scenes() { return *m_scenes; }
    ResourceRegistry& resources() { return *m_resources; }
    Input& input() { return *m_input; }
    Audio& audio() { return *m_audio; }
    Preferences& prefs() { return *m_prefs; }
    Application& application() { return *m_application; }
    LogCapture& log() { return *m_log; }
    const AppConfig& config() const { return m_config; }

    // Work run in a frame phase, in add order, every frame.
    int add_system(Phase phase, std::function<void()> fn);
    void remove_system(int id);

    // Per-App state of an engine extension, made on first use; at tear-down
    // destroyed after every object's hooks ran, in reverse order of making.
    template <class T>
    T& service()
    {
        auto key = std::type_index(typeid(T));
        auto it = m_services.find(key);
        if (it == m_services.end()) {
            auto holder = std::make_unique<Holder<T>>();
            T& ref = holder->value;
            m_services.emplace(key, std::move(holder));
            m_serviceOrder.push_back(key);
            return ref;
        }
        return static_cast<Holder<T>*>(it->second.get())->value;
    }

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class T>
    struct Holder : HolderBase {
        T value;
    };
    struct System {
        int id;
        Phase phase;
        std::function<void()> fn;
    };

    void run_systems(Phase phase);
    void end_frame();

    AppConfig m_config;
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<World> m_world;
    std::unique_ptr<Time> m_time;
    std::unique_ptr<TaskScheduler> m_tasks;
    std::unique_ptr<SceneManager> m_scenes;
    std::unique_ptr<ResourceRegistry> m_resources;
    std::unique_ptr<Input> m_input;
    std::unique_ptr<Audio> m_audio;
    std::unique_ptr<Preferences> m_prefs;
    std::unique_ptr<Application> m_application;
    std::unordered_map<std::type_index, std::unique_ptr<HolderBase>> m_services;
    std::vector<std::type_index> m_serviceOrder;
    std::vector<System> m_systems;
    int m_nextSystem = 1;
    Phase m_phase = Phase::End;
    bool m_running = true;
};

// The live App; throws std::logic_error when there is none.
App& app();

} // namespace engine

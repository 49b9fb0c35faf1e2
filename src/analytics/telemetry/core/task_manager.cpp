#include "analytics/telemetry/core/task_manager.h"

#include <map>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/scene.h"
#include "engine/tasks/waits.h"

namespace Quillfen::Core {
namespace {

/// A manager and the named groups that share its node.
struct GroupFamily {
    void Create(const char* nodeName, const char* id) {
        if (manager) return;
        const auto node = engine::Node::Create(nodeName);
        engine::KeepAcrossScenes(node);
        manager = node->Add<TaskManager>();
        manager->ID = id;
    }

    engine::Ref<TaskGroup> Named(const std::string& id) {
        auto& group = named[id];
        if (!group) {
            group = manager->node->Add<TaskGroup>();
            group->ID = id;
        }
        return group;
    }

    engine::Ref<TaskGroup> manager;
    std::map<std::string, engine::Ref<TaskGroup>> named;
};

engine::PerRun<GroupFamily> defaultGroups;
engine::PerRun<GroupFamily> persistentGroups;

GroupFamily& Groups(bool persistent) {
    TaskManager::CreateDefault();
    return persistent ? *persistentGroups : *defaultGroups;
}

}  // namespace

void TaskGroup::Adopt(engine::Ref<engine::Object> task) {
    std::erase_if(tasks, [](const auto& known) { return !known; });
    tasks.push_back(std::move(task));
}

void TaskGroup::StopAllRoutines() {
    for (const auto& task : std::exchange(tasks, {})) {
        if (task) task->CancelTasks();
    }
}

TaskManager::TaskState::TaskState(Routine routine, engine::Ref<TaskGroup> owner)
    : routine(std::move(routine)), owner(std::move(owner)) {}

engine::Task<> TaskManager::TaskState::Start() {
    owner->Adopt(this);
    isRunning = true;
    const engine::Completion<> ended;
    CallWrapper(ended);
    return ended.AsTask();
}

void TaskManager::TaskState::Stop() {
    isStopped = true;
    isRunning = false;
    CancelTasks();
}

engine::Task<> TaskManager::TaskState::CallWrapper(engine::Completion<> ended) {
    const auto releaseWatchers = engine::Finally([&] { ended.Complete(); });
    try {
        while (isRunning) {
            const auto wait = isPaused ? engine::NextFrame() : routine.Step();
            if (wait) {
                co_await *wait;
            } else {
                isRunning = false;
            }
        }
    } catch (const std::exception&) {
        isRunning = false;
        engine::Log::Exception(std::current_exception());
        co_return;
    }
    if (!isStopped) Finished(false);
}

std::shared_ptr<TaskManager::TaskState> TaskManager::CreateTask(Routine routine, bool persistent) {
    return std::make_shared<TaskState>(std::move(routine), Groups(persistent).manager);
}

std::shared_ptr<TaskManager::TaskState> TaskManager::CreateTask(Routine routine, const std::string& groupID,
                                                                bool persistent) {
    return std::make_shared<TaskState>(std::move(routine), Groups(persistent).Named(groupID));
}

void TaskManager::CreateDefault() {
    defaultGroups->Create("TaskManager", "DEFAULT_GROUP");
    persistentGroups->Create("PersistentTaskManager", "PERSISTENT_GROUP");
}

void TaskManager::StopAllTasksInGroup(const std::string& groupID) {
    const auto group = defaultGroups->named.find(groupID);
    if (group != defaultGroups->named.end() && group->second) group->second->StopAllRoutines();
}

void TaskManager::Reset() {
    const auto groups = std::exchange(*defaultGroups, {});
    if (groups.manager) engine::DestroyImmediate(groups.manager->node);
}

}  // namespace Quillfen::Core

#pragma once
// Scenes: sets of objects loaded and unloaded together, and the registry that builds them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Component;
class Object;
struct ObjectTemplate;

class Scene {
  public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }

    // A child of parent when given (the parent must belong to this scene), else a root.
    Object* CreateObject(std::string name, Object* parent = nullptr);
    // Keeps the pose the template gives its root.
    Object* Instantiate(const ObjectTemplate& from, Object* parent = nullptr);
    // Places the new root at the world pose.
    Object* Instantiate(const ObjectTemplate& from, const glm::vec3& position,
                        const glm::quat& rotation, Object* parent = nullptr);

    // First live object with the name, depth first over the roots in order; active or not.
    Object* Find(std::string_view name) const;
    const std::vector<Object*>& roots() const { return _roots; }

  private:
    friend class Object;
    friend class Scenes;
    friend void Destroy(Object* object);

    // Awake of components added between BeginBuild and the matching EndBuild waits for
    // EndBuild, so it sees the whole tree.
    void BeginBuild() { ++_buildDepth; }
    void EndBuild();
    void Adopt(Object* child);
    void Orphan(Object* child);
    void ComponentAdded(Component* component);
    void RequestDestroy(Object* object);
    void CollectComponents(std::vector<Component*>& out) const;
    // OnDestroy for the objects asked to go since the last call; false if there were none.
    bool NotifyDestroyRequests();
    // Frees the objects whose OnDestroy has run.
    void FreeDestroyed();
    void DestroyAll();

    std::string _name;
    std::vector<std::unique_ptr<Object>> _objects;  // creation order
    std::vector<Object*> _roots;
    std::vector<Object*> _destroyRequests;
    bool _anyToFree = false;  // some object was told it is going
    std::vector<Component*> _awaitingAwake;
    int _buildDepth = 0;
};

enum class LoadMode { Single, Additive };
using SceneBuilder = std::function<void(Scene&)>;

// The loaded scenes. Loads and unloads happen at the end of the frame; the app loop drives them.
class Scenes {
  public:
    // Replaces an earlier builder of the same name.
    static void Register(std::string name, SceneBuilder builder);
    static bool IsRegistered(std::string_view name);
    // Carried out at the end of the frame, in the order asked. Single unloads every loaded
    // scene first. An unknown name logs an error and changes nothing.
    static void Load(std::string_view name, LoadMode mode = LoadMode::Single);

    static std::vector<Scene*> loaded();
    // First loaded scene with the name; null if none.
    static Scene* Get(std::string_view name);
    // Scene::Find over the loaded scenes in load order.
    static Object* Find(std::string_view objectName);
    // Changes whenever components were added, or objects destroyed, freed or loaded: the loop
    // collects the components again only then, and the renderer its cameras and renderables.
    static uint64_t componentChangeCount();

  private:
    friend class AppLoop;

    static bool IsLoaded(const Scene& scene);
    static void CollectComponents(std::vector<Component*>& out);
    static void FlushDestroyed();
    static void ApplyPendingLoads();
    static void UnloadAll();
    // Drops pending loads and unloads everything.
    static void Shutdown();
};

}  // namespace engine

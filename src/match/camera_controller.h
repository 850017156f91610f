#pragma once
// The match camera: glides between numbered camera points or to any position, slowing on
// arrival, or trails a moving object at a fixed ground offset, always looking at one point.

#include <glm/glm.hpp>

#include "match/base_object.h"

namespace engine {
class Camera;
}

class CameraController : public BaseObject {
  public:
    static CameraController* current;

    engine::Camera* cam = nullptr;

    void Initialize() override;
    bool isMoving() const { return _isMoving; }

    // The camera's own position, with a log line, when the point does not exist.
    glm::vec3 GetPoint(int id) const;
    void SetPoint(int id);
    void MoveNextPoint();

    void StartMoving(const glm::vec3& startPosition, const glm::vec3& stopPosition, float speed);
    void StartMoving(const glm::vec3& stopPosition, float speed);
    // The stop keeps the camera's current height.
    void StartMoving(const glm::vec2& stopPosition, float speed);
    void StartMoving(int stopPoint, float speed);
    void StartMoving(int startPoint, int stopPoint, float speed);
    // Follows the object, distance away from it along direction on the ground.
    void StartTraceMoving(engine::Transform* targetObj, float vel, const glm::vec2& direction,
                          float distance);
    void Stop();

    // Zero stops the camera from turning.
    void SetLookTarget(const glm::vec3& target);
    void SetLookTarget(const glm::vec2& target);
    // Vertical degrees on a 16:9 screen; narrower screens keep that width of view.
    void SetFOV(float value);

    // Ties give id2.
    glm::vec3 GetNearPoint(const glm::vec3& target, int id1, int id2) const;
    glm::vec3 GetFarPoint(const glm::vec3& target, int id1, int id2) const;

  protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

  private:
    void GlideStep(float dt);
    void TrailStep(float dt);
    void LookAtTarget();

    engine::Object* _points = nullptr;
    int _currentPointId = 0;
    glm::vec3 _lookTarget{0};
    bool _isMoving = false;
    float _speed = 0;
    float _targetDistance = 0;
    glm::vec3 _targetPosition{0};
    float _distance = 0;
    glm::vec2 _direction{0};
    engine::Transform* _targetObj = nullptr;
};

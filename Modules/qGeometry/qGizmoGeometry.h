#pragma once

#include "qRay.h"

#include <glm/vec3.hpp>

// The shape of the transform gizmo: a cube on each world axis that moves an object, and a ring around each that turns
// it. Drawing and picking both take their dimensions from here. All of them grow with the distance to the camera, so
// the gizmo keeps its size on the screen. Axes are numbered 0 for X, 1 for Y and 2 for Z.

constexpr int kGizmoAxisCount = 3;
constexpr int kNoGizmoAxis = -1;

/// The unit vector of an axis; +X for a number that names no axis.
QGEOMETRY_API glm::vec3 GizmoAxisVector(int axis);

/// How far the middle of each handle lies from the gizmo's centre.
QGEOMETRY_API float GizmoHandleOffset(const glm::vec3& centre, const glm::vec3& cameraPosition);

/// Half the edge length of a handle's cube.
QGEOMETRY_API float GizmoHandleHalfSize(const glm::vec3& centre, const glm::vec3& cameraPosition);

/// The radius of the rings. At a `ringScale` of 1 they pass just outside the handles.
QGEOMETRY_API float GizmoRingRadius(const glm::vec3& centre, const glm::vec3& cameraPosition, float ringScale);

/// The point `angle` radians around the ring of `axis`.
QGEOMETRY_API glm::vec3 GizmoRingPoint(const glm::vec3& centre, int axis, float radius, float angle);

/// The axis of the first handle that the ray hits, or `kNoGizmoAxis`.
QGEOMETRY_API int traceGuizmoCubes(const Ray& ray, const glm::vec3& centre, const glm::vec3& cameraPosition);

/// The axis of the ring that the ray passes closest to, or `kNoGizmoAxis` when it touches none. The ray must start at
/// the camera. `thicknessScale` scales how near it has to pass; `pickable` holds a flag an axis (null: all rings).
QGEOMETRY_API int traceRotateGuizmoRings(const Ray& ray, const glm::vec3& centre, float ringScale, float thicknessScale,
                                         const bool* pickable);

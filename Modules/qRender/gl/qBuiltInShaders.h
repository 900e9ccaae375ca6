#pragma once

#include "gl/qShaderProgram.h"

/// Surfaces, lit on both sides by lights that travel with the camera. All of it is in view space.
inline constexpr ShaderSource kMeshShader{
    .name = "mesh",
    .vertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModelView;
uniform mat4 uProjection;
uniform mat3 uNormalMatrix;
out vec3 vPosition;
out vec3 vNormal;

void main()
{
    vec4 position = uModelView * vec4(aPosition, 1.0);
    vPosition = position.xyz;
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uProjection * position;
}
)",
    .fragment = R"(#version 330 core
in vec3 vPosition;
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uLightColor;
uniform float uSpecular;
uniform float uHighlight;
out vec4 fragColor;

const vec3 kKeyLight = normalize(vec3(-0.45, 0.65, 0.62));
const vec3 kFillLight = normalize(vec3(0.75, -0.15, 0.45));
const vec3 kHighlightColor = vec3(1.0, 0.66, 0.22);

// The normal of the side that is seen, whatever the winding. The face stands in for a missing normal.
vec3 VisibleNormal(vec3 toEye)
{
    vec3 face = cross(dFdx(vPosition), dFdy(vPosition));
    face = dot(face, face) > 0.0 ? normalize(face) : toEye;
    vec3 normal = dot(vNormal, vNormal) > 0.0 ? normalize(vNormal) : face;
    return dot(normal, face) < 0.0 ? -normal : normal;
}

void main()
{
    vec3 toEye = normalize(-vPosition);
    vec3 normal = VisibleNormal(toEye);

    vec3 ambient = mix(vec3(0.20, 0.20, 0.22), vec3(0.34, 0.36, 0.40), normal.y * 0.5 + 0.5);
    vec3 diffuse = vec3(0.68, 0.66, 0.62) * max(dot(normal, kKeyLight), 0.0) +
                   vec3(0.18, 0.20, 0.24) * max(dot(normal, kFillLight), 0.0);
    float specular = uSpecular * pow(max(dot(normal, normalize(kKeyLight + toEye)), 0.0), 48.0);
    vec3 color = uLightColor * (uColor.rgb * (ambient + diffuse) + specular) + uEmission;

    float rim = 1.0 - abs(dot(normal, toEye));
    fragColor = vec4(mix(color, kHighlightColor, uHighlight * (0.16 + 0.6 * rim * rim * rim)), uColor.a);
}
)",
};

/// One triangle over the whole view: a gradient, and the ground grid where the pixel's ray meets y = 0.
inline constexpr ShaderSource kBackgroundShader{
    .name = "background",
    .vertex = R"(#version 330 core
uniform mat3 uViewToRay;
out vec3 vRay;
out float vHeight;

void main()
{
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    vRay = uViewToRay * vec3(corner, 1.0);
    vHeight = corner.y;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)",
    .fragment = R"(#version 330 core
in vec3 vRay;
in float vHeight;
uniform vec4 uColor;
uniform vec3 uLineColor;
uniform vec3 uEye;        // in cells
uniform vec3 uTarget;     // in cells
uniform float uReach;     // in cells from the target
uniform float uFineLines; // 1 to 0 as the cells get too small to show
out vec4 fragColor;

float Lines(vec2 cell, vec2 cellsPerPixel)
{
    vec2 pixelsToLine = abs(fract(cell + 0.5) - 0.5) / cellsPerPixel;
    vec2 lines = max(1.0 - pixelsToLine, 0.0) * max(1.0 - 4.0 * cellsPerPixel, 0.0);
    return max(lines.x, lines.y);
}

void main()
{
    float along = -uEye.y / vRay.y;
    vec2 cell = uEye.xz + along * vRay.xz;
    vec2 cellsPerPixel = fwidth(cell);
    float fine = Lines(cell, cellsPerPixel) * uFineLines;
    float coarse = Lines(cell * 0.1, cellsPerPixel * 0.1) * (1.0 + 0.7 * uFineLines);
    float fade = 1.0 - distance(cell, uTarget.xz) / uReach;

    vec3 gradient = uColor.rgb * (1.0 + 0.28 * vHeight);
    float strength = along > 0.0 && fade > 0.0 ? 0.12 * max(fine, coarse) * fade : 0.0;
    fragColor = vec4(mix(gradient, uLineColor, strength), uColor.a);
}
)",
};

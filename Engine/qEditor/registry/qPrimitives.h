#pragma once

#include "qVectors.h"

#include <random>
#include <string>

// The basic operations of node graphs and the console. None of them fails.

/// The generator behind every random function, seeded on first use. Host thread only.
std::mt19937& GetRandomEngine();

// Logic
QEDITOR_API bool LOGIC_NOT(bool A);
QEDITOR_API bool LOGIC_AND(bool A, bool B);
QEDITOR_API bool LOGIC_OR(bool A, bool B);
QEDITOR_API bool LOGIC_XOR(bool A, bool B);
QEDITOR_API bool LOGIC_NAND(bool A, bool B);
QEDITOR_API bool LOGIC_NOR(bool A, bool B);

// Integers. Overflow wraps around, and a zero divisor gives 0.
QEDITOR_API int ADD(int A, int B);
QEDITOR_API int SUB(int A, int B);
QEDITOR_API int MUL(int A, int B);
QEDITOR_API int DIV(int A, int B);
QEDITOR_API int MOD(int A, int B);
QEDITOR_API int CLAMP_INT(int val, int minVal, int maxVal); ///< `maxVal` wins when the bounds cross.
QEDITOR_API int LERP_INT(int a, int b, int t);
QEDITOR_API bool EQUAL_INT(int A, int B);
QEDITOR_API bool NOT_EQUAL_INT(int A, int B);
QEDITOR_API bool LESS_INT(int A, int B);
QEDITOR_API bool GREATER_INT(int A, int B);
QEDITOR_API bool LESS_EQUAL_INT(int A, int B);
QEDITOR_API bool GREATER_EQUAL_INT(int A, int B);

// Floats. Comparisons are exact, and a zero divisor gives 0.
QEDITOR_API float ADD_Float(float A, float B);
QEDITOR_API float SUB_Float(float A, float B);
QEDITOR_API float MUL_Float(float A, float B);
QEDITOR_API float DIV_Float(float A, float B);
QEDITOR_API float CLAMP(float val, float min, float max); ///< `max` wins when the bounds cross.
QEDITOR_API float LERP(float a, float b, float t);
QEDITOR_API bool EQUAL(float A, float B);
QEDITOR_API bool NOT_EQUAL(float A, float B);
QEDITOR_API bool LESS(float A, float B);
QEDITOR_API bool GREATER(float A, float B);
QEDITOR_API bool LESS_EQUAL(float A, float B);
QEDITOR_API bool GREATER_EQUAL(float A, float B);

// Conversions
QEDITOR_API float INT_TO_FLOAT(int val);
QEDITOR_API int FLOAT_TO_INT(float val); ///< Truncates; what does not fit gives the smallest int.
QEDITOR_API int BOOL_TO_INT(bool val);
QEDITOR_API bool INT_TO_BOOL(int val);

// Vectors
QEDITOR_API Vec2 VEC2_ADD(Vec2 a, Vec2 b);
QEDITOR_API Vec2 VEC2_SUB(Vec2 a, Vec2 b);
QEDITOR_API float VEC2_DOT(Vec2 a, Vec2 b);
QEDITOR_API float VEC2_LENGTH(Vec2 a);
QEDITOR_API Vec3 VEC3_ADD(Vec3 a, Vec3 b);
QEDITOR_API Vec3 VEC3_SUB(Vec3 a, Vec3 b);
QEDITOR_API float VEC3_DOT(Vec3 a, Vec3 b);
QEDITOR_API float VEC3_LENGTH(Vec3 a);

// Random values, both bounds included.
QEDITOR_API bool RANDOM_BOOL();
QEDITOR_API int RANDOM_INT(int min, int max); ///< Crossed bounds wrap around the int range.
QEDITOR_API float RANDOM_FLOAT(float min, float max);
QEDITOR_API Vec2 RANDOM_VEC2(float minVal, float maxVal);
QEDITOR_API Vec3 RANDOM_VEC3(float minVal, float maxVal);

// Texts
QEDITOR_API std::string FLOAT_TO_STRING(float val); ///< "2.500"
QEDITOR_API std::string INT_TO_STRING(int val);
QEDITOR_API std::string BOOL_TO_STRING(bool val);
QEDITOR_API std::string VEC2_TO_STRING(Vec2 val); ///< "(1, 2.5)"
QEDITOR_API std::string VEC3_TO_STRING(Vec3 val); ///< "(1, 2.5, -3)"

// Second names of `ADD`, `SUB`, `LERP` and `INT_TO_STRING`.
QEDITOR_API int AddScale(int variable, int scale);
QEDITOR_API int SubScale(int variable, int scale);
QEDITOR_API float LerpFloat(float a, float b, float t);
QEDITOR_API std::string IntToString(int value);

#pragma once

// The one place the desktop backend takes its GL declarations from.
#include <GLES3/gl3.h>

#include <string>

namespace platform::sdl {

// Compiles and links a program; 0 and a message on failure.
GLuint BuildProgram(const char* vertexSource, const char* fragmentSource, std::string& error);

}  // namespace platform::sdl

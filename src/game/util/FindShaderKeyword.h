#pragma once

#include <string>

// A developer tool: which variants of each shader the game has had use for. What it finds adds up over a run.
namespace Tolvane::Utils::FindShaderKeyword {

// Looks through the world, inactive objects included, and writes "shader.txt" in the data folder.
void FindAllShaderKeywords();
// A line for each shader: its name, ":", and a comma before each keyword.
std::string ShaderKeywordsToString();

}  // namespace Tolvane::Utils::FindShaderKeyword

// A stand-in for the text engine so this branch links; it lays out nothing and draws nothing.
#include "engine/text/text_engine.hpp"

namespace Lumen::Engine {

struct TextEngine::State {};
struct TextLayout::Impl {};

TextEngine::TextEngine(Renderer*, std::string) : state_(std::make_unique<State>()) {}
TextEngine::~TextEngine() = default;
TextLayout TextEngine::layout(std::string_view, const TextStyle&, Vec2, float) { return {}; }
void TextEngine::draw(DrawList&, const TextLayout&, const Rect&, float) {}
bool TextEngine::covers(std::string_view) const { return true; }

}  // namespace Lumen::Engine

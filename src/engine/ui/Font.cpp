#include "engine/ui/Font.h"

#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace ui {
namespace {

constexpr float kFixedPointOne = 64;
// A little air between the letters keeps outlined text from clogging.
constexpr float kTracking = 0.02f;

template <auto Release, class T>
auto Own(T* handle) {
  return std::unique_ptr<T, decltype([](T* owned) { Release(owned); })>(handle);
}

Bitmap WhiteBitmap(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& coverage = glyph.bitmap;
  Bitmap bitmap{.size = {coverage.width, coverage.rows}, .origin = {glyph.left, glyph.top}, .pixels = {}};
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) bitmap.pixels.emplace_back(coverage.buffer[y * coverage.pitch + x]);
  }
  return bitmap;
}

}  // namespace

struct Font::Handles {
  ~Handles() {
    hb_font_destroy(shaper);
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  hb_font_t* shaper = nullptr;
};

Font::Font() : handles(std::make_unique<Handles>()) {
  if (FT_Init_FreeType(&handles->library) || FT_New_Face(handles->library, QUIB_FONT_FILE, 0, &handles->face) ||
      FT_Stroker_New(handles->library, &handles->stroker)) {
    throw std::runtime_error("cannot read the font " QUIB_FONT_FILE);
  }
  const auto file = Own<hb_blob_destroy>(hb_blob_create_from_file(QUIB_FONT_FILE));
  const auto face = Own<hb_face_destroy>(hb_face_create(file.get(), 0));
  handles->shaper = hb_font_create(face.get());
}

Font::~Font() = default;

std::vector<Font::Glyph> Font::Shape(std::string_view utf8) const {
  const auto buffer = Own<hb_buffer_destroy>(hb_buffer_create());
  hb_buffer_add_utf8(buffer.get(), utf8.data(), static_cast<int>(utf8.size()), 0, -1);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
  hb_shape(handles->shaper, buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  const float unitsPerEm = handles->face->units_per_EM;
  std::vector<Glyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i) {
    glyphs[i] = {infos[i].codepoint, infos[i].cluster,
                 static_cast<float>(positions[i].x_advance) / unitsPerEm + kTracking};
  }
  return glyphs;
}

Bitmap Font::Rasterise(std::uint32_t glyph, int pixelSize, float swell) const {
  FT_Glyph shape = nullptr;
  if (FT_Set_Pixel_Sizes(handles->face, 0, pixelSize) || FT_Load_Glyph(handles->face, glyph, FT_LOAD_NO_HINTING) ||
      FT_Get_Glyph(handles->face->glyph, &shape)) {
    return {};
  }
  if (swell > 0) {
    FT_Stroker_Set(handles->stroker, static_cast<FT_Fixed>(swell * kFixedPointOne), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_Stroke(&shape, handles->stroker, true);
  }
  const bool failed = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true);
  const auto rendered = Own<FT_Done_Glyph>(shape);
  return failed ? Bitmap{} : WhiteBitmap(*reinterpret_cast<FT_BitmapGlyph>(rendered.get()));
}

}  // namespace ui

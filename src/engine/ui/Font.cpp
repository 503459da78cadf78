/*
 * Shapes text with HarfBuzz and draws its glyphs with FreeType, over a list of faces of which the
 * first must open and the rest are fallbacks tried in order. Each entry in the list holds one face
 * for both libraries. Shape packs the face's index into every glyph id, and Rasterise unpacks it
 * to draw from the same face, so the list must keep its order once ids have been given out.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace ui {
namespace {

constexpr float kFixedPointOne = 64;
// A little air between the letters keeps outlined text from clogging.
constexpr float kTracking = 0.02f;

// The release function is part of the pointer's type, so each C handle is let go in its own way on
// every path out.
template <auto Release, class T>
auto Own(T* handle) {
  return std::unique_ptr<T, decltype([](T* owned) { Release(owned); })>(handle);
}

Bitmap WhiteBitmap(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& coverage = glyph.bitmap;
  Bitmap bitmap{.size = {coverage.width, coverage.rows}, .origin = {glyph.left, glyph.top}, .pixels = {}};
  for (int y = 0; y < bitmap.size.y; ++y) {
    // Rows may be padded, so they are found by the pitch and not by the width.
    for (int x = 0; x < bitmap.size.x; ++x) bitmap.pixels.emplace_back(coverage.buffer[y * coverage.pitch + x]);
  }
  return bitmap;
}

}  // namespace

struct Font::Handles {
  struct Face {
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
  };

  // FT_Done_FreeType also frees the faces opened from the library, so only the shapers are
  // released one by one. The stroker must go before its library.
  ~Handles() {
    for (const Face& face : faces) hb_font_destroy(face.shaper);
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }

  // False when the file cannot be read.
  bool Open(const std::string& path) {
    FT_Face outlines = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &outlines)) return false;
    const auto file = Own<hb_blob_destroy>(hb_blob_create_from_file(path.c_str()));
    const auto face = Own<hb_face_destroy>(hb_face_create(file.get(), 0));
    // HarfBuzz counts references: the font holds on to the face, and the face to the blob, after
    // the two owners here let go.
    faces.push_back({outlines, hb_font_create(face.get())});
    return true;
  }

  // The stretches that a face lacks are shaped with the next face that has them; what none has shows the game face's
  // empty box.
  std::vector<Glyph> Shape(std::string_view utf8, std::size_t faceIndex) const {
    const Face& face = faces[faceIndex];
    const auto buffer = Own<hb_buffer_destroy>(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), utf8.data(), static_cast<int>(utf8.size()), 0, -1);
    if (faceIndex == 0) {
      hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
      hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    } else {
      hb_buffer_guess_segment_properties(buffer.get());
      // Left to right is forced whatever was guessed, so that clusters rise along the glyphs and a
      // lacking stretch can be cut from the text by its two ends.
      hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    }
    hb_shape(face.shaper, buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float unitsPerEm = face.outlines->units_per_EM;
    const bool isLast = faceIndex + 1 == faces.size();
    std::vector<Glyph> glyphs;
    for (unsigned i = 0; i < count;) {
      // Steps past a run of lacking glyphs, or stays at i when glyph i is there. If a three-byte
      // letter at byte 1 is lacking and the next glyph stands for byte 4, bytes 1 to 4 go to the
      // next face.
      unsigned next = i;
      while (next < count && infos[next].codepoint == 0) ++next;
      const std::uint32_t begin = infos[i].cluster;
      const std::uint32_t end = next < count ? infos[next].cluster : static_cast<std::uint32_t>(utf8.size());
      // When the stretch is empty, because the lacking glyph shares its cluster with the glyph
      // after it, there is nothing to hand on and the box is kept. The test for the last face also
      // ends the recursion.
      if (infos[i].codepoint != 0 || isLast || end <= begin) {
        const std::uint32_t id = infos[i].codepoint == 0 ? 0 : IdOf(faceIndex, infos[i].codepoint);
        // HarfBuzz measures in font units here, as no scale was set: 1000 units of 2000 per em
        // give 0.5, and 0.52 with the tracking.
        glyphs.push_back({id, infos[i].cluster, static_cast<float>(positions[i].x_advance) / unitsPerEm + kTracking});
        ++i;
        continue;
      }
      for (Glyph glyph : Shape(utf8.substr(begin, end - begin), faceIndex + 1)) {
        // The next face counted bytes from the start of the stretch, so its indices are moved back
        // into this text.
        glyph.sourceIndex += begin;
        glyphs.push_back(glyph);
      }
      i = next;
    }
    return glyphs;
  }

  // A glyph's id names its face in the top byte, 0 being the game's own.
  static std::uint32_t IdOf(std::size_t face, std::uint32_t glyph) {
    return static_cast<std::uint32_t>(face) << 24 | glyph;
  }

  FT_Library library = nullptr;
  FT_Stroker stroker = nullptr;
  std::vector<Face> faces;
};

Font::Font() : handles(std::make_unique<Handles>()) {
  if (FT_Init_FreeType(&handles->library) || FT_Stroker_New(handles->library, &handles->stroker) ||
      !handles->Open(QUIB_FONT_FILE)) {
    throw std::runtime_error("cannot read the font " QUIB_FONT_FILE);
  }
  // A machine without some fallback shows boxes for what only that one has.
  const std::string_view fallbacks = QUIB_FALLBACK_FONT_FILES;
  for (std::size_t from = 0; from < fallbacks.size();) {
    // The last path has no colon after it; the minimum turns "not found" into the end of the list.
    const std::size_t to = std::min(fallbacks.find(':', from), fallbacks.size());
    handles->Open(std::string(fallbacks.substr(from, to - from)));
    from = to + 1;
  }
}

Font::~Font() = default;

std::vector<Font::Glyph> Font::Shape(std::string_view utf8) const { return handles->Shape(utf8, 0); }

Bitmap Font::Rasterise(std::uint32_t glyph, int pixelSize, float swell) const {
  const std::size_t faceIndex = glyph >> 24;
  if (faceIndex >= handles->faces.size()) return {};
  const FT_Face face = handles->faces[faceIndex].outlines;
  FT_Glyph shape = nullptr;
  // The size is state of the shared face, so it is set again for every glyph.
  if (FT_Set_Pixel_Sizes(face, 0, pixelSize) || FT_Load_Glyph(face, glyph & 0xFFFFFF, FT_LOAD_NO_HINTING) ||
      FT_Get_Glyph(face->glyph, &shape)) {
    return {};
  }
  if (swell > 0) {
    // The stroker takes its radius in 64ths of a pixel: a swell of 1.5 becomes 96.
    FT_Stroker_Set(handles->stroker, static_cast<FT_Fixed>(swell * kFixedPointOne), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_Stroke(&shape, handles->stroker, true);
  }
  const bool failed = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true);
  // Both calls above replace the glyph and free the old one when they succeed, and leave it alone
  // when they fail. Ownership is therefore taken only now, of whichever glyph is left.
  const auto rendered = Own<FT_Done_Glyph>(shape);
  return failed ? Bitmap{} : WhiteBitmap(*reinterpret_cast<FT_BitmapGlyph>(rendered.get()));
}

}  // namespace ui

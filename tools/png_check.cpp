// Says whether a PNG picture shows something: exit 0 when it has at least MIN distinct colours
// (default 3), 1 when it is blank or nearly so, 2 when it cannot be read. Used by the window test.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <set>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: png_check FILE.png [MIN_COLOURS]\n");
        return 2;
    }
    int minColours = argc > 2 ? std::atoi(argv[2]) : 3;
    SDL_Surface* raw = IMG_Load(argv[1]);
    if (!raw) {
        std::fprintf(stderr, "png_check: %s could not be read: %s\n", argv[1], IMG_GetError());
        return 2;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) return 2;
    std::set<Uint32> colours;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w && static_cast<int>(colours.size()) < 1000; ++x) colours.insert(row[x]);
    }
    std::printf("png_check: %s is %dx%d with %s%zu colours\n", argv[1], s->w, s->h,
                colours.size() >= 1000 ? "at least " : "", colours.size());
    SDL_FreeSurface(s);
    return static_cast<int>(colours.size()) >= minColours ? 0 : 1;
}

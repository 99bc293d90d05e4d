// Outline tracing of the block figures.
#include "face/glyphs.h"

#include <algorithm>

namespace vitrino {
namespace {

constexpr int columns = 3, rows = 5;
constexpr int block = 120;         // twips, 8 px
constexpr int glyph_offset = 240;  // twips from the cell's corner, 16 px
constexpr int line_width = 15;     // twips, 1 px

struct Edge {
    int x, y;    // start vertex
    int dx, dy;  // unit direction
    bool used = false;
};

bool filled(const Figure& figure, int column, int row) {
    return column >= 0 && column < columns && row >= 0 && row < rows && figure[row][column] == '1';
}

// Every block edge between a filled and an empty block, directed so that the filled block
// lies on its right (y grows downwards): outer outlines run clockwise, holes the other way.
std::vector<Edge> boundary_edges(const Figure& figure) {
    std::vector<Edge> edges;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (!filled(figure, c, r)) continue;
            if (!filled(figure, c, r - 1)) edges.push_back({c, r, 1, 0});
            if (!filled(figure, c + 1, r)) edges.push_back({c + 1, r, 0, 1});
            if (!filled(figure, c, r + 1)) edges.push_back({c + 1, r + 1, -1, 0});
            if (!filled(figure, c - 1, r)) edges.push_back({c, r + 1, 0, -1});
        }
    }
    return edges;
}

int edges_at(const std::vector<Edge>& edges, int x, int y) {
    return static_cast<int>(std::count_if(edges.begin(), edges.end(), [&](const Edge& e) {
        return (e.x == x && e.y == y) || (e.x + e.dx == x && e.y + e.dy == y);
    }));
}

Edge* next_edge(std::vector<Edge>& edges, const Edge& from) {
    const int x = from.x + from.dx, y = from.y + from.dy;
    Edge* found = nullptr;
    for (Edge& e : edges) {
        if (e.used || e.x != x || e.y != y) continue;
        // Where two outgoing edges meet (blocks touching at a corner), turning right keeps
        // to the outline of the block we came along.
        if (e.dx == -from.dy && e.dy == from.dx) return &e;
        found = &e;
    }
    return found;
}

Stroke to_stroke(const Edge& first, int length) {
    const int end_x = first.x + first.dx * length, end_y = first.y + first.dy * length;
    if (first.dy == 0) return {false, first.y, std::min(first.x, end_x), length};
    return {true, first.x, std::min(first.y, end_y), length};
}

}  // namespace

std::vector<Stroke> glyph_strokes(const Figure& figure) {
    std::vector<Edge> edges = boundary_edges(figure);
    std::vector<Stroke> strokes;
    for (;;) {
        // Each outline starts at its top-left vertex, which is always a corner.
        Edge* start = nullptr;
        for (Edge& e : edges) {
            if (!e.used && (!start || e.y < start->y || (e.y == start->y && e.x < start->x))) start = &e;
        }
        if (!start) break;

        Edge run = *start;
        int length = 0;
        for (Edge* e = start; e; e = next_edge(edges, *e)) {
            e->used = true;
            const bool straight = e->dx == run.dx && e->dy == run.dy;
            const bool touch_corner = edges_at(edges, e->x, e->y) == 4;
            if (length > 0 && (!straight || touch_corner)) {
                strokes.push_back(to_stroke(run, length));
                run = *e;
                length = 0;
            }
            ++length;
        }
        strokes.push_back(to_stroke(run, length));
    }
    return strokes;
}

TwipsRect stroke_rect(const Stroke& s, int cell_left, int cell_top) {
    const int along = block * s.length + line_width;
    if (s.vertical) {
        return {cell_left + glyph_offset + block * s.line, cell_top + glyph_offset + block * s.start, line_width,
                along};
    }
    return {cell_left + glyph_offset + block * s.start, cell_top + glyph_offset + block * s.line, along, line_width};
}

}  // namespace vitrino

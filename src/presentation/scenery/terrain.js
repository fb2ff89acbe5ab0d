.pragma library
// Ground and placement helpers shared by the arenas' scenery: outlines for the mesh kit, height fields
// from a function of (x, z), and seeded scatters that sit on that ground.

function square(h) {
    return [Qt.vector2d(-h, -h), Qt.vector2d(h, -h), Qt.vector2d(h, h), Qt.vector2d(-h, h)]
}

function rect(w, d) {
    return [Qt.vector2d(-w / 2, -d / 2), Qt.vector2d(w / 2, -d / 2), Qt.vector2d(w / 2, d / 2), Qt.vector2d(-w / 2, d / 2)]
}

function circle(r, n) {
    const out = []
    for (let i = 0; i < n; ++i)
        out.push(Qt.vector2d(r * Math.cos(2 * Math.PI * i / n), r * Math.sin(2 * Math.PI * i / n)))
    return out
}

function star(points, outer, inner) {
    const out = []
    for (let i = 0; i < 2 * points; ++i) {
        const r = i % 2 ? inner : outer, a = Math.PI * i / points - Math.PI / 2
        out.push(Qt.vector2d(r * Math.cos(a), r * Math.sin(a)))
    }
    return out
}

// A smooth, repeatable wobble in -1..1: a few crossed sines, enough for low-polygon ground.
function wobble(x, z) {
    return 0.5 * Math.sin(x * 0.37 + 1.3) * Math.cos(z * 0.29 - 0.7) + 0.3 * Math.sin(x * 0.83 - z * 0.61)
        + 0.2 * Math.cos(x * 1.7 + z * 1.3)
}

// Distance from the board's rectangle (|x| <= hx, |z| <= hz); 0 inside it.
function beyond(x, z, hx, hz) {
    const dx = Math.max(0, Math.abs(x) - hx), dz = Math.max(0, Math.abs(z) - hz)
    return Math.sqrt(dx * dx + dz * dz)
}

// The heights of a grid of cells x cells over size x size, centred, row by row from the back.
function heights(cells, size, fn) {
    const out = []
    for (let j = 0; j <= cells; ++j)
        for (let i = 0; i <= cells; ++i)
            out.push(fn((i / cells - 0.5) * size, (j / cells - 0.5) * size))
    return out
}

// A small seeded generator, so that every arena's scatter is the same at every start.
function generator(seed) {
    let s = (seed * 2654435761) % 4294967296
    return function() {
        s = (s * 1664525 + 1013904223) % 4294967296
        return s / 4294967296
    }
}

// `count` points over the rectangle (x, z, w, d) outside the clearing, each set on the ground fn(x, z)
// with `sink` taken off so that bases never float on a slope.
function scatter(count, seed, area, clearing, fn, sink) {
    const next = generator(seed), out = []
    let tries = 0
    while (out.length < count && tries++ < count * 20) {
        const x = area.x + next() * area.width, z = area.y + next() * area.height
        if (clearing && x > clearing.x && x < clearing.x + clearing.width && z > clearing.y
                && z < clearing.y + clearing.height)
            continue
        out.push(Qt.vector3d(x, fn(x, z) - (sink || 0), z))
    }
    return out
}

// Points round a ring, for backdrops that close the view on every side.
function ring(count, radius, seed, jitter, fn) {
    const next = generator(seed), out = []
    for (let i = 0; i < count; ++i) {
        const a = 2 * Math.PI * (i + next() * 0.6) / count, r = radius * (1 + (next() - 0.5) * jitter)
        const x = r * Math.cos(a), z = r * Math.sin(a)
        out.push(Qt.vector3d(x, fn ? fn(x, z) : 0, z))
    }
    return out
}

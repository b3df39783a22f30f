#!/usr/bin/env python3
"""Works out the expected numbers of the route tests by a separate model of
the planner: pixel scans on a set of blue pixels (nothing is drawn, since the
scans never draw blue), headings, tangent points, corridors and the sweeps.
Run it to print the numbers the tests use."""
import math
import struct

PI = 3.141592653589793
R = 20


def deg(rad):
    return rad * 360.0 / (2.0 * PI)


def rad(d):
    return 2.0 * PI * d / 360.0


def t(v):
    return int(v)  # toward zero


def nz(v):
    return 0.0001 if v == 0 else v


class Canvas:
    def __init__(self, w, h, blue=()):
        self.w, self.h, self.blue = w, h, set(blue)
        self.drawn = []  # free pixels examined, in order (inside the canvas)

    def is_blue(self, x, y):
        return (x, y) in self.blue  # outside: free


def heading(ax, ay, bx, by):
    u, r = ay - by, bx - ax
    if r >= 0 and u >= 0:
        a = deg(math.atan(u / nz(r)))
    elif r < 0 and u >= 0:
        a = 90 + deg(math.atan(-r / nz(u)))
    elif r < 0:
        a = 180 + deg(math.atan(u / r))
    else:
        a = 270 + deg(math.atan(r / -u))
    return 360 - a


def scan(cv, ax, ay, bx, by):
    xa, ya, xb, yb = t(ax), t(ay), t(bx), t(by)
    dx, dy = float(xb - xa), float(yb - ya)
    L = math.sqrt(dx * dx + dy * dy)
    g = math.atan2(dy, 1e-7 if dx == 0 else dx)
    sx, sy = math.cos(g), math.sin(g)
    x, y = float(xa), float(ya)
    k = 1
    while k <= L + R:
        x += sx
        y += sy
        px, py = t(x), t(y)
        if cv.is_blue(px, py):
            d = t(min(math.sqrt((x - ax) ** 2 + (y - ay) ** 2), 32767.0))
            return 2 if d == 1 else d
        if 0 <= px < cv.w and 0 <= py < cv.h:
            cv.drawn.append((px, py))
        k += 1
    return 1


def P(ax, ay, h, r):
    return (ax + t(r * math.cos(rad(h))), ay + t(r * math.sin(rad(h))))


def Q(ax, ay, h, r):
    return (t(ax + r * math.cos(rad(h))), t(ay + r * math.sin(rad(h))))


def dist(ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    return math.sqrt(dx * dx + dy * dy)


def clamp1(v):
    return max(-1.0, min(1.0, v))


class Planner:
    def __init__(self, cv, click0x):
        self.cv = cv
        self.wx = [0] * 56
        self.wy = [0] * 56
        self.count = 0
        self.click0x = click0x

    def store(self, idx, p):
        assert 0 <= idx <= 55
        self.wx[idx], self.wy[idx] = p

    def tangent(self, ax, ay, cx, cy, idx, side):
        D = t(min(dist(ax, ay, cx, cy), 32767.0))
        r = R + 7
        tl = math.sqrt(abs(float(D) * D - r * r))
        h = heading(ax, ay, cx, cy)
        s = deg(math.asin(clamp1(r / nz(tl))))
        w = Q(ax, ay, h + side * s, tl)
        self.store(idx, w)
        scan(self.cv, ax, ay, w[0], w[1])
        return w

    def corridor(self, ax, ay, bx, by):
        D = t(min(dist(ax, ay, bx, by), 32767.0))
        tl = math.sqrt(abs(float(D) * D - R * R))
        h = heading(ax, ay, bx, by)
        s = deg(math.asin(clamp1(R / nz(tl))))
        p = Q(ax, ay, h + s, tl)
        ex, ey = bx - p[0], by - p[1]
        right = scan(self.cv, t(ax - ex), t(ay - ey), p[0], p[1]) == 1
        left = scan(self.cv, t(ax + ex), t(ay + ey), t(bx + ex), t(by + ey)) == 1
        if right and left:
            return 2
        if left:
            return 1
        return 0 if right else 3

    def steer(self, ax, ay, bx, by, idx):
        h0 = heading(ax, ay, bx, by)
        S = t(min(dist(ax, ay, bx, by) + R, 32767.0))
        first = scan(self.cv, ax, ay, bx, by)
        if first != 1:
            return first - 1
        self.corridor(ax, ay, bx, by)
        q = self.corridor(ax, ay, bx, by)
        if q == 2:
            self.store(idx, (bx, by))
            return 0
        if q in (0, 1):
            step = 1.0 if q == 0 else -1.0
            h = h0
            for _ in range(360):
                h += step
                T = P(ax, ay, h, 2 * R)
                c = self.corridor(ax, ay, T[0], T[1])
                if c == 2:
                    self.store(idx, T)
                    return 1
                if c != q:
                    return q
            self.store(idx, (bx, by))
            return 0

        def sweep(step):
            hit, h, T = 1, h0, (bx, by)
            for _ in range(360):
                sc = scan(self.cv, ax, ay, T[0], T[1])
                if sc > 1:
                    hit = sc
                h += step
                T = P(ax, ay, h, S)
                if self.corridor(ax, ay, T[0], T[1]) == 2:
                    return h, hit
            return None

        r1 = sweep(1.0)
        if r1 is None:
            self.store(idx, (bx, by))
            return 0
        w1 = P(ax, ay, r1[0], r1[1])
        self.store(idx, w1)
        P1 = t(dist(ax, ay, *w1) + dist(*w1, bx, by))
        r2 = sweep(-1.0)
        if r2 is None:
            self.store(idx, (bx, by))
            return 0
        w2 = P(ax, ay, r2[0], r2[1])
        if P1 > dist(ax, ay, *w2) + dist(*w2, bx, by):
            self.store(idx, P(ax, ay, r2[0], r2[1] + R))
        return 1

    def next_index(self, ax):
        return (0 if ax == self.click0x else self.count) + 1

    def plan_segment(self, ax, ay, bx, by):
        wc = self.next_index(ax)
        if wc > 55:
            return 0
        self.count = wc
        h0 = heading(ax, ay, bx, by)
        m0 = t(h0)
        S = t(min(dist(ax, ay, bx, by) + R, 32767.0))
        u = scan(self.cv, ax, ay, bx, by)
        if u == 1:
            return self.steer(ax, ay, bx, by, wc)

        def ray(h):
            e = P(ax, ay, h, S)
            return scan(self.cv, ax, ay, e[0], e[1])

        def corr(h, uu):
            n, f = P(ax, ay, h, R), P(ax, ay, h, uu)
            return self.corridor(n[0], n[1], f[0], f[1])

        def edge(I, uu):
            return I >= uu + R or I == 1

        h, hprev, found, T = h0, h0, False, None
        while t(h) < m0 + 180:
            I = ray(h)
            if h != h0 and edge(I, u):
                corr(h, u)
                T = P(ax, ay, hprev, u)
                self.tangent(ax, ay, T[0], T[1], wc, 1.0)
                found = True
                break
            hprev, u = h, I + R + R // 2
            h += 1.0
        if found:
            h = h0
            while t(h) < m0 + 180:
                ray(h)
                if corr(h, u) == 2:
                    self.tangent(ax, ay, T[0], T[1], wc, 1.0)
                    break
                h += 1.0
        h, marked = h0, False
        while t(h) > m0 - 180:
            I = ray(h)
            if h == h0:
                u = I
            else:
                if not marked:
                    if edge(I, u):
                        marked = True
                    else:
                        hprev, u = h, I + R + R // 2
                if marked and corr(h, u) == 2:
                    self.decide(ax, ay, bx, by, wc, h, u, hprev)
                    return 1
            h -= 1.0
        return 1

    def decide(self, ax, ay, bx, by, wc, h, u, hprev):
        X3 = P(ax, ay, h, u)
        T3 = P(ax, ay, hprev, u)
        W = (self.wx[wc], self.wy[wc])
        viaW = dist(ax, ay, *W) + dist(*W, bx, by)
        if wc == 1:
            if viaW > dist(ax, ay, *X3) + dist(*X3, bx, by):
                self.tangent(ax, ay, T3[0], T3[1], wc, -1.0)
            return
        M = self.tangent(ax, ay, T3[0], T3[1], wc, -1.0)
        self.store(wc, W)
        Pp = (self.wx[wc - 2], self.wy[wc - 2])

        def angle(p):
            a, b = dist(ax, ay, *p), dist(ax, ay, *Pp)
            if a == 0 or b == 0:
                return float('nan')
            c = dist(*p, *Pp)
            return deg(math.acos(clamp1((a * a + b * b - c * c) / (2 * a * b))))

        al, be = angle(W), angle(M)
        if (be > 30 and viaW > dist(ax, ay, *T3) + dist(*T3, bx, by)) or (al < 30 and be > al):
            self.tangent(ax, ay, T3[0], T3[1], wc, -1.0)

    def plan_route(self, c0, c1):
        self.store(0, c0)
        legs = 1 + self.plan_segment(c0[0], c0[1], c1[0], c1[1])
        i = 1
        while i < legs:
            a = (self.wx[i], self.wy[i])
            if i >= 55 or self.next_index(a[0]) > 55:
                legs = i
                break
            legs += self.plan_segment(a[0], a[1], c1[0], c1[1])
            i += 1
        return legs


def f32(v):
    return struct.unpack('f', struct.pack('f', v))[0]


def last_trail_edge(W, H, s, e):
    """The runner edge of the step before the last of a leg from s to e."""
    sx, sy = s[0] - W // 2, H // 2 - s[1]
    dx, dy = (e[0] - W // 2) - sx, (H // 2 - e[1]) - sy
    ln = math.sqrt(dx * dx + dy * dy)
    phi = math.atan2(dy, 1e-7 if dx == 0 else dx)
    stx, sty = math.cos(phi), math.sin(phi)
    co, si = f32(stx), f32(sty)
    n = math.floor(ln)
    cx, cy = float(sx), float(sy)
    edges = []
    for _ in range(n):
        cx += stx
        cy += sty
        rho = float(R - 3)
        pts = []
        for a, b in ((-rho, 0.0), (rho / 2, -rho * math.sqrt(3.0) / 2)):
            X = cx + a * co - b * si
            Y = cy + a * si + b * co
            pts.append((W // 2 + t(X), H // 2 - t(Y)))
        edges.append(pts)
    return n, edges


def triangle(x0, y0, n):
    """Right-angled triangle (x0, y0 - n), (x0, y0), (x0 + n, y0), as filled."""
    return {(x, y) for x in range(x0, x0 + n + 1) for y in range(y0 - n, y0 + 1)
            if (y - (y0 - n)) >= (x - x0)}


def rect(x0, y0, x1, y1):
    return {(x, y) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1)}


def disc(cx, cy, r):
    return {(x, y) for x in range(cx - r, cx + r + 1) for y in range(cy - r, cy + r + 1)
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r}


def ring(cx, cy, r0, r1):
    return {(x, y) for x in range(cx - r1, cx + r1 + 1) for y in range(cy - r1, cy + r1 + 1)
            if r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1}


def main():
    W, H = 300, 200  # the geometry tests' canvas
    print('ScanRay')
    for a, b, blue in [((10, 10), (110, 60), {(36, 23)}), ((10, 10), (110, 37), {(10, 10)}),
                       ((20, 50), (80, 50), {(90, 50)}), ((20, 50), (80, 50), {(100, 50)}),
                       ((20, 50), (80, 50), {(101, 50)}), ((20.9, 50.7), (80, 50), {(30, 50)})]:
        print(' ', a, b, blue, scan(Canvas(W, H, blue), *a, *b))
    print('tangent points')
    for a, c in [((40, 50), (150, 120)), ((250, 170), (100, 60))]:
        for side in (1.0, -1.0):
            print(' ', a, c, 'plus' if side > 0 else 'minus',
                  Planner(Canvas(W, H), -1).tangent(*a, *c, 7, side))
    print('CheckCorridor (50, 100) -> (250, 100)')
    for name, blue in [('free', set()), ('left', rect(140, 76, 160, 82)),
                       ('right', rect(140, 118, 160, 124)),
                       ('both', rect(140, 76, 160, 82) | rect(140, 118, 160, 124)),
                       ('across beyond B', rect(262, 60, 266, 140))]:
        print(' ', name, Planner(Canvas(W, H, blue), -1).corridor(50, 100, 250, 100))
    print('SteerClear (waypoint 4)')
    box = (rect(116, 66, 184, 134) - rect(120, 70, 180, 130)) - rect(180, 95, 184, 105)
    for name, blue, a, b in [('free', set(), (50, 100), (250, 100)),
                             ('left', rect(110, 78, 130, 84), (50, 100), (150, 100)),
                             ('right', rect(110, 116, 130, 122), (50, 100), (150, 100)),
                             ('both', rect(100, 80, 140, 88) | rect(100, 112, 140, 120),
                              (50, 100), (150, 100)),
                             ('ring: turn bound', ring(150, 100, 58, 66), (150, 100), (180, 100)),
                             ('slit box: sweep bound', box, (150, 100), (200, 100))]:
        pl = Planner(Canvas(W, H, blue), -1)
        pl.wx[4], pl.wy[4] = -5, -5
        print(' ', name, pl.steer(*a, *b, 4), (pl.wx[4], pl.wy[4]))
    print('PlanSegment (40, 100) -> (260, 100) past a disc of radius 25')
    for name, cy, click0x, count, before in [
            ('start, centred', 100, 40, 0, {}), ('start, disc lower', 108, 40, 0, {}),
            ('restart', 100, 40, 7, {}), ('behind', 100, 0, 2, {1: (10, 100)}),
            ('ahead above', 100, 0, 2, {1: (100, 40)}), ('at A', 100, 0, 2, {1: (40, 100)})]:
        pl = Planner(Canvas(W, H, disc(150, cy, 25)), click0x)
        pl.count = count
        for i, p in before.items():
            pl.store(i, p)
        r = pl.plan_segment(40, 100, 260, 100)
        print(' ', name, r, pl.count, (pl.wx[pl.count], pl.wy[pl.count]))
    W, H = 1400, 1000  # the demonstration tests' canvasWidth, canvasHeight
    print('routes')
    for name, blue, c0, c1 in [
            ('triangle', triangle(330, 340, 80), (100, 300), (600, 300)),
            ('free', triangle(330, 450, 60), (100, 200), (600, 260)),
            ('enclosed goal', rect(450, 200, 650, 400) - rect(501, 251, 599, 349),
             (100, 300), (550, 300))]:
        pl = Planner(Canvas(W, H, blue), c0[0])
        legs = pl.plan_route(c0, c1)
        points = [(pl.wx[i], pl.wy[i]) for i in range(legs + 1)]
        steps, edges = last_trail_edge(W, H, points[-2], points[-1])
        print(' ', name, 'legs', legs, 'waypoints', points)
        print('    last leg', steps, 'steps; trail edge after it', edges[steps - 2])


if __name__ == '__main__':
    main()

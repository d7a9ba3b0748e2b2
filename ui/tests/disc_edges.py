#!/usr/bin/python3
"""Measures how sharp the discs of the start position are drawn.

usage: disc_edges.py CLIENT.ppm SCALE

CLIENT.ppm is a screenshot of the main window's client area (P6) at SCALE device
pixels per layout pixel. For the white discs on e4 and d5, along the lines through the
disc's centre, from the felt left of the disc and above it in to the centre, counts
the pixels whose brightness lies between the felt's and the disc's, more than a fifth
of the way from the felt and less than half-way: the edge itself, where the felt gives
way to the disc, and not the disc's own grey towards its rim, which lies above
half-way. Prints the four counts and their sum: an edge drawn for the screen's density
stays one or two pixels wide at any scale, while a picture blurred up from a smaller
one widens its edges by the scale.
"""
import sys

SQUARE_LEFT = (37, 84, 132, 180, 228, 276, 324, 372)
SQUARE_TOP = (35, 82, 130, 178, 226, 274, 322, 370)
FELT_SQUARE = 29  # f4, empty at the start
WHITE_DISCS = (28, 35)  # e4, d5


def read_ppm(path):
    with open(path, "rb") as file:
        data = file.read()
    header = data.split(maxsplit=4)
    if header[0] != b"P6" or header[3] != b"255":
        raise SystemExit(f"disc_edges.py: {path} is no 8-bit P6 picture")
    width, height = int(header[1]), int(header[2])
    return width, height, header[4]


def main():
    width, height, pixels = read_ppm(sys.argv[1])
    scale = float(sys.argv[2])

    def brightness(x, y):
        i = (y * width + x) * 3
        r, g, b = pixels[i], pixels[i + 1], pixels[i + 2]
        return 0.299 * r + 0.587 * g + 0.114 * b

    def centre(square):
        return (int((SQUARE_LEFT[square % 8] + 22.5) * scale), int((SQUARE_TOP[square // 8] + 22.5) * scale))

    def level(square):
        cx, cy = centre(square)
        block = [brightness(cx + dx, cy + dy) for dx in range(-2, 3) for dy in range(-2, 3)]
        return sum(block) / len(block)

    felt = level(FELT_SQUARE)
    counts = []
    for square in WHITE_DISCS:
        disc = level(square)
        low, high = felt + (disc - felt) / 5, felt + (disc - felt) / 2
        cx, cy = centre(square)
        left = int((SQUARE_LEFT[square % 8] - 1) * scale)
        top = int((SQUARE_TOP[square // 8] - 1) * scale)
        counts.append(sum(low < brightness(x, cy) < high for x in range(left, cx)))
        counts.append(sum(low < brightness(cx, y) < high for y in range(top, cy)))
    print(" ".join(map(str, counts)), sum(counts))


if __name__ == "__main__":
    main()

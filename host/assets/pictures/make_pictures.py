#!/usr/bin/env python3
"""Draws the time-line's pictures and writes them as 24-bit BMP files.

    make_pictures.py OUTPUT_FOLDER

The pictures are drawn here, pixel by pixel, so that the build needs no image editor and every build
gives the same files. Magenta (255, 0, 255) is the key colour that the theme's picture brush leaves
out: those pixels keep what lies under the picture. The train picture is copied opaquely onto the
black train chart, so its background is black.
"""

import os
import struct
import sys

KEY = (255, 0, 255)
BLACK = (0, 0, 0)

# The cursor's line is the green of the cursor's time label; a dark edge keeps it readable over the
# green and red recordings and over the bright curves of the value tabs.
CURSOR_GREEN = (0x5B, 0xB4, 0x47)
CURSOR_EDGE = (0x10, 0x14, 0x10)

# Paging buttons: the host's surface colours, and its accent while the pointer is over a button.
BUTTON_FILL = (0x3A, 0x3D, 0x42)
BUTTON_BORDER = (0x5A, 0x5E, 0x66)
BUTTON_ARROW = (0xE6, 0xE6, 0xE6)
HOVER_FILL = (0x2F, 0x81, 0xE0)
HOVER_BORDER = (0x6F, 0xA9, 0xF0)
HOVER_ARROW = (0xFF, 0xFF, 0xFF)

# The time-line asks for a 26 pixel wide cursor, centred on its x, and 30 by 18 pixel paging buttons.
CURSOR_WIDTH = 26
CURSOR_HEIGHT = 36
CURSOR_CENTRE = 13
CURSOR_HEAD_ROWS = 7
BUTTON_WIDTH = 30
BUTTON_HEIGHT = 18
ARROW_ROWS = 5


class Picture:
    def __init__(self, width, height, fill):
        self.width = width
        self.height = height
        self.pixels = [[fill] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def get(self, x, y):
        return self.pixels[y][x]

    def fill_rect(self, left, top, right, bottom, colour):
        for y in range(top, bottom):
            for x in range(left, right):
                self.set(x, y, colour)

    def outline(self, inside, colour):
        """Gives every pixel that is not inside but touches one that is the colour."""
        edge = []
        for y in range(self.height):
            for x in range(self.width):
                if inside(x, y):
                    continue
                if any(inside(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                    edge.append((x, y))
        for x, y in edge:
            self.set(x, y, colour)

    def bmp(self):
        """A bottom-up 24-bit BMP; every row is padded to four bytes."""
        row_bytes = (self.width * 3 + 3) & ~3
        image = bytearray()
        for y in reversed(range(self.height)):
            row = bytearray()
            for red, green, blue in self.pixels[y]:
                row += bytes((blue, green, red))
            row += bytes(row_bytes - len(row))
            image += row
        header_size = 14 + 40
        file_header = struct.pack("<2sIHHI", b"BM", header_size + len(image), 0, 0, header_size)
        info_header = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, len(image), 2835,
                                  2835, 0, 0)
        return file_header + info_header + bytes(image)


def cursor():
    """A thin line with a small downward head at the top. The brush stretches only the middle third
    of a taller area, so the head keeps its shape at every height of the rows."""
    picture = Picture(CURSOR_WIDTH, CURSOR_HEIGHT, KEY)

    def in_head(x, y):
        if not 1 <= y <= CURSOR_HEAD_ROWS:
            return False
        half = CURSOR_HEAD_ROWS - y + 1  # half-width of the head's row, pixels
        return abs(x + 0.5 - CURSOR_CENTRE) <= half

    def in_line(x, y):
        return y > CURSOR_HEAD_ROWS and x in (CURSOR_CENTRE - 1, CURSOR_CENTRE) and y < CURSOR_HEIGHT

    def inside(x, y):
        return 0 <= x < CURSOR_WIDTH and 0 <= y < CURSOR_HEIGHT and (in_head(x, y) or in_line(x, y))

    picture.outline(inside, CURSOR_EDGE)
    for y in range(CURSOR_HEIGHT):
        for x in range(CURSOR_WIDTH):
            if inside(x, y):
                picture.set(x, y, CURSOR_GREEN)
    return picture


def paging_button(upwards, fill, border, arrow):
    """A rounded button with an arrow; the corners are left to what lies under it."""
    picture = Picture(BUTTON_WIDTH, BUTTON_HEIGHT, KEY)
    picture.fill_rect(1, 1, BUTTON_WIDTH - 1, BUTTON_HEIGHT - 1, fill)
    for x in range(1, BUTTON_WIDTH - 1):
        picture.set(x, 0, border)
        picture.set(x, BUTTON_HEIGHT - 1, border)
    for y in range(1, BUTTON_HEIGHT - 1):
        picture.set(0, y, border)
        picture.set(BUTTON_WIDTH - 1, y, border)
    top = (BUTTON_HEIGHT - ARROW_ROWS) // 2
    centre = BUTTON_WIDTH / 2
    for row in range(ARROW_ROWS):
        half = row + 1 if upwards else ARROW_ROWS - row
        for x in range(BUTTON_WIDTH):
            if abs(x + 0.5 - centre) <= half:
                picture.set(x, top + row, arrow)
    return picture


def train():
    """A locomotive seen from the side, heading right, on the chart's black."""
    body = (0xC8, 0xD2, 0xDC)
    stripe = (0xD0, 0x30, 0x30)
    window = (0x20, 0x40, 0x70)
    wheel = (0x70, 0x74, 0x7A)
    width, height = 36, 16
    picture = Picture(width, height, BLACK)
    for y in range(1, 12):
        # The nose slopes back towards the roof.
        right = width - 1 if y >= 5 else width - 1 - (5 - y) * 2
        for x in range(1, right):
            picture.set(x, y, body)
    picture.fill_rect(1, 8, width - 1, 10, stripe)
    for left in (4, 11, 18):
        picture.fill_rect(left, 3, left + 5, 6, window)
    picture.fill_rect(width - 9, 5, width - 4, 7, window)
    for centre in (7, 14, 22, 29):
        for y in range(10, 16):
            for x in range(centre - 3, centre + 3):
                if (x + 0.5 - centre) ** 2 + (y + 0.5 - 13) ** 2 <= 7:
                    picture.set(x, y, wheel)
    return picture


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_pictures.py OUTPUT_FOLDER")
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    pictures = {
        "play_cursor.bmp": cursor(),
        "channel_page_up.bmp": paging_button(True, BUTTON_FILL, BUTTON_BORDER, BUTTON_ARROW),
        "channel_page_up_hover.bmp": paging_button(True, HOVER_FILL, HOVER_BORDER, HOVER_ARROW),
        "channel_page_down.bmp": paging_button(False, BUTTON_FILL, BUTTON_BORDER, BUTTON_ARROW),
        "channel_page_down_hover.bmp": paging_button(False, HOVER_FILL, HOVER_BORDER, HOVER_ARROW),
        "train.bmp": train(),
    }
    for name, picture in pictures.items():
        with open(os.path.join(folder, name), "wb") as file:
            file.write(picture.bmp())


if __name__ == "__main__":
    main()

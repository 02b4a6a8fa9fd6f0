"""The virtual display's windows read through Xlib, for the measuring scripts
(tools/measure_startup.sh, tools/measure_workbench.sh): one connection, and
errors ignored, since windows vanish while they are read."""
import ctypes

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")


class Image(ctypes.Structure):  # the head of XImage
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_uint8)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XGetImage.restype = ctypes.POINTER(Image)
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XDestroyImage.argtypes = [ctypes.POINTER(Image)]
x11.XSetErrorHandler.argtypes = [ctypes.c_void_p]
_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
x11.XSetErrorHandler(ctypes.cast(_ERROR_HANDLER, ctypes.c_void_p))
display = x11.XOpenDisplay(None)
Z_PIXMAP, ALL_PLANES = 2, 0xFFFFFFFF


def window_pixels(window, x, y, width, height):
    """(bytes, bytes_per_line, bits_per_pixel) of the box, or None when the
    window cannot be read."""
    image = x11.XGetImage(display, window, x, y, width, height, ALL_PLANES, Z_PIXMAP)
    if not image:
        return None
    head = image.contents
    pixels = ctypes.string_at(head.data, head.bytes_per_line * height)
    shape = (pixels, head.bytes_per_line, head.bits_per_pixel)
    x11.XDestroyImage(image)
    return shape

// placeholder so the entry library has a translation unit

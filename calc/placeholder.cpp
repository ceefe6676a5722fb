// placeholder so the calc library has a translation unit

// placeholder so the kit library has a translation unit

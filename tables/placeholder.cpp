// placeholder so the tables library has a translation unit

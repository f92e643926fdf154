-- One row per subcategory with its category's title and icon; a category without
-- subcategories gives one row whose subcategory columns are null.
CREATE VIEW subcategory_view AS
SELECT
  s.id AS subcategory_id, s.title AS subcategory_title, s.created_at AS subcategory_created_at,
  c.user_id, c.wallet_id, c.id AS category_id, c.icon_image_url AS category_icon, c.title AS category_title
FROM category c
LEFT JOIN subcategory s ON s.category_id = c.id;
